/*
 * Checks the table of localized texts at two levels. LocalizedManager::parse is tested as a plain
 * function from text to a key and text table, while the fixture tests put real files in a
 * temporary directory and load them through the engine's search paths. The manager and FileUtils
 * are singletons that outlive a test, so a file has to be written and the cached entries purged
 * before setCurrentLanguage is called. Lookups then go through getLocalizedString, which reads the
 * table loaded last.
 */
#include "Core/LocalizedManager.h"

#include "support/TempDir.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Gives each test its own directory as the sole search path. As a member, dir exists before SetUp
// and is removed after TearDown, so the search paths are cleared while the directory still exists.
class LocalizedManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening an output stream does not create directories, so the subfolder has to exist
        // before writeFile is used.
        std::filesystem::create_directory(dir.file("localized"));
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    // Replaces the file for one language code: "en" gives localized/Localized_en. Binary mode
    // keeps \r\n and random bytes as they are. The stream is a temporary, so it is flushed and
    // closed before the cache is purged.
    void writeFile(const std::string& code, const std::string& content)
    {
        std::ofstream(dir.file("localized/Localized_" + code), std::ios::binary) << content;
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    pomutest::TempDir dir;
};

TEST(LocalizedParseTest, LineForms)
{
    struct Case {
        const char* line;
        const char* key;
        const char* text;
    };
    // The line is split at its first '=', so LS_D keeps the second one in its text. Blanks and
    // quotes around the key go, as does a carriage return at the end. The escape \n alone is
    // turned into a line break: \t in LS_F stays two characters, and in LS_G the first of two
    // backslashes stays while the second joins the n. In LS_H a blank follows the closing quote,
    // so that quote is not at the end and remains.
    const Case cases[] = {
        {"LS_A = \"Hello\";", "LS_A", "Hello"},
        {"LS_B=\"no blanks\";", "LS_B", "no blanks"},
        {"\t\"LS_C\"\t=\t\"quoted key\";\t", "LS_C", "quoted key"},
        {"LS_D = \"a = b\";", "LS_D", "a = b"},
        {"LS_E = \"crlf\";\r", "LS_E", "crlf"},
        {"LS_F = \"one\\ntwo\\tthree\";", "LS_F", "one\ntwo\\tthree"},
        {"LS_G = \"\\\\n\";", "LS_G", "\\\n"},
        {"LS_H = \"keeps\" ;", "LS_H", "keeps\" "},
        {"LS_I = \"\"\";;", "LS_I", ""},
        {"LS_J = unquoted", "LS_J", "unquoted"},
        {"LS_K = \"trailing\\", "LS_K", "trailing\\"},
    };
    for (const auto& c : cases) {
        const auto table = LocalizedManager::parse(c.line);
        // Stops the test on an empty table, where begin() must not be dereferenced.
        ASSERT_EQ(table.size(), 1u) << c.line;
        EXPECT_EQ(table.begin()->first, c.key) << c.line;
        EXPECT_EQ(table.begin()->second, c.text) << c.line;
    }
}

TEST(LocalizedParseTest, MalformedLinesAreSkippedAndFirstKeyWins)
{
    // Three of the lines hold no '=' and give no entry: the comment, the blank one and the one
    // with broken quotes. The later LS_ONE does not replace the first, and the last line counts
    // although no line break ends it.
    const auto table = LocalizedManager::parse("LS_ONE = \"1\";\n"
                                               "// a comment without the sign\n"
                                               "\n"
                                               "\"\"\"broken line\n"
                                               "LS_TWO = \"2\";\r\n"
                                               "LS_ONE = \"again\";\n"
                                               "LS_THREE = \"3\";");
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("LS_ONE"), "1");
    EXPECT_EQ(table.at("LS_TWO"), "2");
    EXPECT_EQ(table.at("LS_THREE"), "3");
}

TEST(LocalizedParseTest, TruncatedAndRandomInputNeverCrashes)
{
    const std::string sample = "LS_A = \"Hello\\nWorld\";\r\n\"LS_B\" = \"x=y\";\nno sign\nLS_C=\"\"\";;\n";
    // Cuts fall inside quotes, between \r and \n and between a backslash and its n, the places
    // where looking one character ahead could run off the end.
    for (size_t length = 0; length <= sample.size(); ++length)
        (void)LocalizedManager::parse(sample.substr(0, length));

    std::mt19937 random(1234);
    const std::string alphabet = "=\"; \t\r\n\\nLS_ab\x80\xff";
    // Odd rounds use arbitrary bytes; even rounds draw on separators, quotes and backslashes,
    // which reach the splitting and trimming steps far more often.
    for (int round = 0; round < 300; ++round) {
        std::string input(random() % 200, ' ');
        for (char& c : input)
            c = (round % 2) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        const auto table = LocalizedManager::parse(input);
        for (const auto& [key, text] : table) {
            // Lines are separated before keys are taken, so a line break inside a key would mean
            // that two lines had run together.
            EXPECT_EQ(key.find('\n'), std::string::npos);
            (void)text;
        }
    }
}

TEST_F(LocalizedManagerTest, LoadsTheLanguageAndFallsBackToJapanese)
{
    writeFile("jp", "LS_TEXT_OK = \"JP OK\";\nLS_ONLY_JP = \"jp\";\n");
    // The second line has no '=' and must not stop the reading of the one after it.
    writeFile("en", "LS_TEXT_OK = \"OK\";\nnot a line\nLS_MSG_AFTER = \"still read\";\n");
    auto* manager = LocalizedManager::getInstance();

    ASSERT_TRUE(manager->setCurrentLanguage(LanguageType::ENGLISH));
    EXPECT_STREQ(getLocalizedString("LS_TEXT_OK"), "OK");
    EXPECT_STREQ(getLocalizedString("LS_MSG_AFTER"), "still read");
    const char* missing = "LS_MISSING_KEY";
    // Compares pointers, not characters: an unknown key comes back as the very pointer passed in,
    // so the result lives no longer than the caller's key.
    EXPECT_EQ(getLocalizedString(missing), missing);
    EXPECT_EQ(manager->getLangId(), 2);

    // No traditional Chinese file: the Japanese table, while the language stays as set.
    ASSERT_TRUE(manager->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL));
    EXPECT_STREQ(getLocalizedString("LS_TEXT_OK"), "JP OK");
    // Id and path follow the language that was asked for, although the texts now come from the
    // Japanese file.
    EXPECT_EQ(manager->getLangId(), 3);
    EXPECT_EQ(manager->getLocalizedPath(), "localized/zhtw");

    // Nothing readable at all: the previous table stays.
    std::filesystem::remove(dir.file("localized/Localized_jp"));
    // Without this a cached entry could still stand for the file just removed.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    // The English file is still in the directory, so the fallback goes to Japanese and no further.
    EXPECT_FALSE(manager->setCurrentLanguage(LanguageType::CHINESE_TRADITIONAL));
    EXPECT_STREQ(getLocalizedString("LS_ONLY_JP"), "jp");
}

TEST_F(LocalizedManagerTest, RandomFilesNeverBreakTheLinesAfterThem)
{
    auto* manager = LocalizedManager::getInstance();
    std::mt19937 random(777);
    // The literal holds 16 characters. The NUL is appended as a string of its own, because a
    // string built from a plain literal would end at it.
    const std::string alphabet = std::string("=\"; \t\r\n\\nLS_ab\x80\xff", 16) + std::string(1, '\0');
    for (int round = 0; round < 100; ++round) {
        std::string garbage(random() % 300, ' ');
        for (char& c : garbage)
            c = (round % 2) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        // The line break closes whatever the garbage left open, so the known key starts its own
        // line. Finding it shows that neither NUL bytes nor stray quotes end the reading early.
        writeFile("en", garbage + "\nLS_FUZZ_END = \"end\";\n");
        ASSERT_TRUE(manager->setCurrentLanguage(LanguageType::ENGLISH));
        EXPECT_STREQ(getLocalizedString("LS_FUZZ_END"), "end") << round;
        const char* missing = "LS_NOT_IN_ANY_FILE";
        EXPECT_EQ(getLocalizedString(missing), missing);
    }
}

TEST(LocalizedLanguageTest, IdsCodesAndNames)
{
    EXPECT_EQ(LocalizedManager::getLanguage(1), LanguageType::JAPANESE);
    EXPECT_EQ(LocalizedManager::getLanguage(2), LanguageType::ENGLISH);
    EXPECT_EQ(LocalizedManager::getLanguage(3), LanguageType::CHINESE_TRADITIONAL);
    // An id that is not known gives English. Korean has no id or code of its own and gives 0 and
    // "en", so taking it through getLangId and getLanguage also ends at English.
    EXPECT_EQ(LocalizedManager::getLanguage(0), LanguageType::ENGLISH);
    EXPECT_EQ(LocalizedManager::getLangId(LanguageType::KOREAN), 0);
    EXPECT_EQ(LocalizedManager::getLanguageCode(LanguageType::KOREAN), "en");
    EXPECT_EQ(LocalizedManager::getLocalizedFileName(LanguageType::JAPANESE), "localized/Localized_jp");
    EXPECT_EQ(LocalizedManager::getLocalizedFileName(LanguageType::CHINESE_TRADITIONAL), "localized/Localized_zhtw");
}

TEST(LocalizedLanguageTest, DefaultLanguageFromTheDevice)
{
    auto* application = engine::Application::getInstance();
    struct Case {
        const char* language;
        const char* country;
        LanguageType expected;
    };
    // The two zh rows differ in country alone: TW selects traditional Chinese and CN falls to
    // English, so the language code is not enough to decide.
    const Case cases[] = {
        {"ja", "JP", LanguageType::JAPANESE},
        {"zh", "TW", LanguageType::CHINESE_TRADITIONAL},
        {"zh", "CN", LanguageType::ENGLISH}, // simplified Chinese is not offered
        {"ko", "KR", LanguageType::ENGLISH},
        {"en", "US", LanguageType::ENGLISH},
    };
    for (const auto& c : cases) {
        application->setDeviceLocale(c.language, c.country);
        EXPECT_EQ(LocalizedManager::getDefaultLanguage(), c.expected) << c.language << "-" << c.country;
    }
    // The application object is shared, so the locale of the last case would otherwise carry over
    // into later tests.
    application->setDeviceLocale("en", "");
}

} // namespace
