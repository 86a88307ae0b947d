#pragma once
// Why an exchange with the game server failed. The client turns every kind
// into its error dialog; a reply reader throws one when a reply it has
// accepted turns out unusable, before it has stored anything.

#include <stdexcept>
#include <string>

class HttpException : public std::runtime_error {
public:
    /// The error kinds; the numbers are shown with the error dialog, so they never change.
    enum class ErrCode : int {
        /// No usable HTTP answer after the last send: connection, TLS, timeout, cut-off body, 5xx.
        NETWORK = 1,
        /// An HTTP status the client cannot use (neither 2xx nor 5xx).
        HTTP_STATUS = 2,
        /// The body is no JSON object.
        BAD_JSON = 3,
        /// The reply's "commSeq" is missing or belongs to another request.
        BAD_TAG = 4,
        /// "commResult", "systemStatus" or "systemResultCode" missing, of the wrong type, or "commResult" not 1.
        BAD_ENVELOPE = 5,
        /// A result code the operation does not let through to its caller.
        RESULT_CODE = 6,
        /// An account-link reply with a link result the client does not know.
        DATA_LINK = 7,
        /// The server is under maintenance ("systemStatus" 1).
        MAINTENANCE = 8,
        /// The master data changed since the login ("systemStatus" 2).
        MASTER_CHANGED = 9,
        /// The login token is no longer valid ("systemStatus" 3).
        TOKEN_INVALID = 10,
        /// An accepted reply whose data a reader cannot use.
        BAD_DATA = 11,
    };

    HttpException(ErrCode code, const std::string& message) : std::runtime_error(message), _code(code) {}

    [[nodiscard]] ErrCode getErrCode() const { return _code; }

private:
    ErrCode _code;
};
