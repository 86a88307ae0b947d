/*
 * Turns Value trees into the tagged text format and back again. Writing is a set of free functions
 * that append to one string: writeValue picks the tag and hands containers to helpers that call it
 * again one level deeper. Reading is a recursive descent over a string_view by Parser, whose
 * methods share a position, a line counter and an error text; each returns false on failure and
 * its callers pass that straight up. The two halves must change together, since every tag and
 * escape written here has to be understood by parseValue and parseQuoted.
 */
#include "engine/ValueMapFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Followed directly by a line break or the end of the text, so a header ending in "10" is refused
// and not taken for version 1.
constexpr std::string_view HEADER = "#pomu-values 1";

// Escapes a string so that it stays on one line: no raw line feed is ever written, and parseQuoted
// relies on that by refusing one.
void writeQuoted(std::string& out, const std::string& s)
{
    out += '"';
    for (const char ch : s) {
        // The unsigned copy matters where char is signed: byte 0xC3 would otherwise be negative,
        // pass the c < 0x20 test and be escaped as a control character.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                // Room for the backslash, the x, two digits and the terminating NUL. A zero byte
                // becomes \x00, so it survives too.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += ch; // UTF-8 and other high bytes go through as they are
            }
        }
    }
    out += '"';
}

// to_chars without a precision gives the shortest text that reads back to the same value of type
// T, so a float 0.1 is written as 0.1 and not with the extra digits of its double. It also ignores
// the locale. 64 characters hold any int, int64, float or double in this form, which is why the
// result's error code is not examined.
template <typename T>
void writeNumber(std::string& out, T v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

void indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth) * 2, ' '); }

void writeValue(std::string& out, const Value& v, int depth);

// The opening bracket goes where the caller stopped, after a key or an indent, so only the items
// and the closing bracket are indented here. The same holds for both kinds of map.
void writeVector(std::string& out, const ValueVector& vector, int depth)
{
    out += "[\n";
    for (const Value& item : vector) {
        indent(out, depth + 1);
        writeValue(out, item, depth + 1);
        out += '\n';
    }
    indent(out, depth);
    out += ']';
}

void writeMap(std::string& out, const ValueMap& map, int depth)
{
    // Sorts pointers to the entries, so no key or value is copied. The order is by bytes: "10"
    // comes before "9".
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    out += "{\n";
    for (const auto* entry : entries) {
        indent(out, depth + 1);
        writeQuoted(out, entry->first);
        out += ' ';
        writeValue(out, entry->second, depth + 1);
        out += '\n';
    }
    indent(out, depth);
    out += '}';
}

// Writes the value without a line break after it; the caller adds that. The switch has no default,
// so a new Value type needs a case here and a matching tag in parseValue.
void writeValue(std::string& out, const Value& v, int depth)
{
    switch (v.getType()) {
    case Value::Type::NONE:
        out += '-';
        return;
    case Value::Type::INTEGER:
        out += "i ";
        writeNumber(out, v.asInt());
        return;
    case Value::Type::UNSIGNED:
        out += "u ";
        writeNumber(out, v.asUnsignedInt());
        return;
    case Value::Type::INT64:
        out += "l ";
        writeNumber(out, v.asInt64());
        return;
    case Value::Type::FLOAT:
        out += "f ";
        writeNumber(out, v.asFloat());
        return;
    case Value::Type::DOUBLE:
        out += "d ";
        writeNumber(out, v.asDouble());
        return;
    case Value::Type::BOOLEAN:
        out += v.asBool() ? "b true" : "b false";
        return;
    case Value::Type::STRING:
        out += "s ";
        writeQuoted(out, v.asString());
        return;
    case Value::Type::VECTOR:
        writeVector(out, v.asValueVector(), depth);
        return;
    case Value::Type::MAP:
        writeMap(out, v.asValueMap(), depth);
        return;
    case Value::Type::INT_KEY_MAP: {
        const ValueMapIntKey& map = v.asIntKeyMap();
        std::vector<const ValueMapIntKey::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map)
            entries.push_back(&entry);
        // Compares keys as numbers, so 9 comes before 10 and negative keys come first.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        out += "#{\n";
        for (const auto* entry : entries) {
            indent(out, depth + 1);
            writeNumber(out, entry->first);
            out += ' ';
            writeValue(out, entry->second, depth + 1);
            out += '\n';
        }
        indent(out, depth);
        out += '}';
        return;
    }
    }
}

// Reads one text once: position, line and error are never reset. The view must stay valid during
// run, but the resulting Value holds its own copies of the strings.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    bool run(Value& out, std::string& error)
    {
        if (_text.substr(0, HEADER.size()) != HEADER ||
            (_text.size() > HEADER.size() && _text[HEADER.size()] != '\n' && _text[HEADER.size()] != '\r')) {
            error = "line 1: not a value file (expected \"" + std::string(HEADER) + "\")";
            return false;
        }
        _pos = HEADER.size();
        Value root;
        if (!parseValue(root, 0)) {
            error = "line " + std::to_string(_line) + ": " + _error;
            return false;
        }
        skipSpace();
        if (_pos != _text.size()) {
            error = "line " + std::to_string(_line) + ": unexpected text after the end of the data";
            return false;
        }
        // Assigned only after the whole text was accepted, so a late error never hands out a
        // partial tree.
        out = std::move(root);
        return true;
    }

private:
    // Keeps the first message and returns false, so a caller can write "return fail(...)".
    bool fail(std::string message)
    {
        if (_error.empty())
            _error = std::move(message);
        return false;
    }

    bool atEnd() const { return _pos >= _text.size(); }

    // The one place that counts lines. That is enough because word stops before a line break and a
    // string cannot contain one.
    void skipSpace()
    {
        while (!atEnd()) {
            const char c = _text[_pos];
            if (c == '\n')
                ++_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++_pos;
        }
    }

    // The next whitespace-delimited word; brackets end a word too.
    std::string_view word()
    {
        // An opening bracket or a quote does not end a word, so s"x" without a space is read whole
        // and reported as an unknown tag. An empty result means the end of the text or a closing
        // bracket.
        const size_t start = _pos;
        while (!atEnd()) {
            const char c = _text[_pos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ']' || c == '}')
                break;
            ++_pos;
        }
        return _text.substr(start, _pos - start);
    }

    template <typename T>
    bool parseNumber(T& out, const char* what)
    {
        skipSpace();
        const std::string_view w = word();
        if (w.empty())
            return fail(atEnd() ? "unexpected end of file" : std::string("missing ") + what);
        const char* first = w.data();
        const char* last = w.data() + w.size();
        // from_chars takes no leading '+', and no "inf"/"nan" for integers.
        const auto result = std::from_chars(first, last, out);
        // The whole word must be used and the value must fit T: "7x" stops early, 3000000000
        // overflows an int, and "-1" is no unsigned number. Each is an error, never a clipped
        // value.
        if (result.ec != std::errc() || result.ptr != last)
            return fail("bad " + std::string(what) + " \"" + std::string(w) + "\"");
        return true;
    }

    // Appends to out, so callers pass an empty string. Raw bytes other than a line feed are
    // accepted unescaped.
    bool parseQuoted(std::string& out)
    {
        skipSpace();
        if (atEnd())
            return fail("unexpected end of file");
        if (_text[_pos] != '"')
            return fail("expected a quoted string");
        ++_pos;
        while (true) {
            if (atEnd())
                return fail("unexpected end of file inside a string");
            const char c = _text[_pos++];
            if (c == '"')
                return true;
            // The break was consumed but not counted, so the error names the line the string
            // stands on.
            if (c == '\n')
                return fail("line break inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd())
                return fail("unexpected end of file inside a string");
            const char e = _text[_pos++];
            switch (e) {
            case '"':
            case '\\':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Checked before from_chars gets a pointer two bytes ahead. The subtraction cannot
                // wrap, as _pos is at most the size here.
                if (_text.size() - _pos < 2)
                    return fail("unexpected end of file inside a string");
                unsigned int byte = 0;
                const char* first = _text.data() + _pos;
                const auto result = std::from_chars(first, first + 2, byte, 16);
                // Exactly two hex digits are needed: \x41 gives "A", while \x4g stops after one
                // digit and fails.
                if (result.ec != std::errc() || result.ptr != first + 2)
                    return fail("bad \\x escape");
                out += static_cast<char>(byte);
                _pos += 2;
                break;
            }
            default:
                return fail(std::string("unknown escape \\") + e);
            }
        }
    }

    // True when the next token closes the container (and consumes it).
    bool closes(char closer)
    {
        skipSpace();
        if (!atEnd() && _text[_pos] == closer) {
            ++_pos;
            return true;
        }
        return false;
    }

    // Dispatches on the first character for containers and on a whole word for the rest. depth
    // counts the containers already open around this value.
    bool parseValue(Value& out, int depth)
    {
        skipSpace();
        if (atEnd())
            return fail("unexpected end of file");
        const char c = _text[_pos];
        if (c == '[' || c == '{' || (c == '#' && _pos + 1 < _text.size() && _text[_pos + 1] == '{')) {
            // The root has depth 0, so 256 nested containers are accepted and the 257th is
            // refused. Plain values inside the deepest one are still read.
            if (depth >= ValueMapFile::MAX_DEPTH)
                return fail("containers nested too deeply");
            _pos += c == '#' ? 2 : 1;
            if (c == '[')
                return parseVector(out, depth + 1);
            if (c == '{')
                return parseMap(out, depth + 1);
            return parseIntKeyMap(out, depth + 1);
        }
        const std::string_view tag = word();
        if (tag == "-") {
            out = Value();
            return true;
        }
        if (tag == "i") {
            int v = 0;
            // The local's type selects which Value type is built, so it has to match the tag. The
            // comma expression assigns out only when the number was read.
            return parseNumber(v, "int") && (out = Value(v), true);
        }
        if (tag == "u") {
            unsigned int v = 0;
            return parseNumber(v, "unsigned int") && (out = Value(v), true);
        }
        if (tag == "l") {
            int64_t v = 0;
            return parseNumber(v, "int64") && (out = Value(v), true);
        }
        if (tag == "f") {
            float v = 0;
            return parseNumber(v, "float") && (out = Value(v), true);
        }
        if (tag == "d") {
            double v = 0;
            return parseNumber(v, "double") && (out = Value(v), true);
        }
        if (tag == "b") {
            skipSpace();
            const std::string_view w = word();
            if (w == "true" || w == "false") {
                out = Value(w == "true");
                return true;
            }
            return fail(atEnd() && w.empty() ? "unexpected end of file" : "bad bool \"" + std::string(w) + "\"");
        }
        if (tag == "s") {
            std::string s;
            return parseQuoted(s) && (out = Value(std::move(s)), true);
        }
        // Only a stray closing bracket gets here, for example a map key followed directly by "}".
        if (tag.empty())
            return fail(std::string("unexpected \"") + c + "\"");
        return fail("unknown value tag \"" + std::string(tag) + "\"");
    }

    bool parseVector(Value& out, int depth)
    {
        ValueVector items;
        // Items need no separator beyond the whitespace that ends a word; a comma would become
        // part of the word and fail.
        while (!closes(']')) {
            if (atEnd())
                return fail("unexpected end of file (a list is not closed)");
            Value item;
            if (!parseValue(item, depth))
                return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }

    bool parseMap(Value& out, int depth)
    {
        ValueMap map;
        while (!closes('}')) {
            if (atEnd())
                return fail("unexpected end of file (a map is not closed)");
            std::string key;
            if (!parseQuoted(key))
                return false;
            Value item;
            if (!parseValue(item, depth))
                return false;
            // emplace keeps the earlier entry when the key exists, and the text is then refused.
            // The key is copied, not moved, because the message still needs it.
            if (!map.emplace(key, std::move(item)).second)
                return fail("duplicate key \"" + key + "\"");
        }
        out = Value(std::move(map));
        return true;
    }

    bool parseIntKeyMap(Value& out, int depth)
    {
        ValueMapIntKey map;
        while (!closes('}')) {
            if (atEnd())
                return fail("unexpected end of file (a map is not closed)");
            int key = 0;
            if (!parseNumber(key, "integer key"))
                return false;
            Value item;
            if (!parseValue(item, depth))
                return false;
            if (!map.emplace(key, std::move(item)).second)
                return fail("duplicate key " + std::to_string(key));
        }
        out = Value(std::move(map));
        return true;
    }

    std::string_view _text;
    size_t _pos = 0;
    int _line = 1;
    std::string _error;
};

} // namespace

std::string ValueMapFile::serialize(const Value& root)
{
    std::string out(HEADER);
    out += '\n';
    writeValue(out, root, 0);
    out += '\n';
    return out;
}

// Gives the same text as a Value holding this map, since both go through writeMap at depth 0.
std::string ValueMapFile::serialize(const ValueMap& root)
{
    std::string out(HEADER);
    out += '\n';
    writeMap(out, root, 0);
    out += '\n';
    return out;
}

std::string ValueMapFile::serialize(const ValueVector& root)
{
    std::string out(HEADER);
    out += '\n';
    writeVector(out, root, 0);
    out += '\n';
    return out;
}

// Both outputs are cleared before reading starts, so text must not view the error string or data
// held by out. After success error is empty.
bool ValueMapFile::parse(std::string_view text, Value& out, std::string& error)
{
    out.clear();
    error.clear();
    return Parser(text).run(out, error);
}

} // namespace engine
