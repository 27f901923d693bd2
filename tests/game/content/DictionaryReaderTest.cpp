/*
 * Checks the reader at three depths: whole texts turned into a table through the Read helper,
 * single lines through ReadLine, and single numbers through ParseFloatAnyStyle. Most of it is
 * lists of cases that pair an input with its exact result. Floats are compared for equality, so
 * the cases pin rounding as well as syntax, and a line whose value does not read is left out
 * without ending the read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "game/content/DictionaryReader.h"

namespace grovekeep {
namespace {

using Table = std::unordered_map<std::string, float>;

// Moves the text into a reader that lives for one call, so no reading position carries over from
// one case to the next.
Table Read(std::string text) {
    return DictionaryReader(std::move(text)).ReadDictionaryFloat();
}

// How it is used: the aspect table's text becomes a map from picture path to aspect.
TEST(DictionaryReaderTest, ReadsEntriesAndSkipsWhatDoesNotRead) {
    // The first line has a key, an equals sign and a readable number, so its leading slashes alone
    // keep it out of the table.
    EXPECT_EQ(Read("// comment = 3\n"
                   "Images/cat = 1.5\n"
                   "Images/dog=2\n"
                   "a line without equals sign\n"
                   "Images/owl = \n"),
              (Table{{"Images/cat", 1.5f}, {"Images/dog", 2.0f}}));
}

TEST(DictionaryReaderTest, FormatCases) {
    struct Case {
        const char* name;
        std::string text;
        Table expected;
    };
    // Empty pieces are dropped before key and value are chosen, so "=a=4" still gives a = 4. The
    // cut comes at the first equals sign after the key, so "a=6=7" leaves the value "6=7", which
    // does not read. Control bytes before a line are skipped ahead of the comment check, but
    // spaces are not: "  // a=1" becomes an entry with the trimmed key "// a".
    const Case cases[] = {
        {"comma groups digits", "Images/x = 1,5", {{"Images/x", 15.0f}}},
        {"CR LF", "a=1\r\nb=2\r\n", {{"a", 1.0f}, {"b", 2.0f}}},
        {"CR only", "a=1\rb=2", {{"a", 1.0f}, {"b", 2.0f}}},
        {"leading control bytes", "\t\t a=1\n\n\n\x01 b=2", {{"a", 1.0f}, {"b", 2.0f}}},
        {"later key wins", "a=1\na=3", {{"a", 3.0f}}},
        {"empty pieces do not count", "=a=4", {{"a", 4.0f}}},
        {"double equals", "a==5", {{"a", 5.0f}}},
        {"split at the first equals only", "a=6=7", {}},
        {"key only", "a=", {}},
        {"value only", "=6", {}},
        {"comment after skipped tabs", "\t// a=1", {}},
        {"spaces are no skipped bytes", "  // a=1", {{"// a", 1.0f}}},
        {"comment needs both slashes", "/a=1", {{"/a", 1.0f}}},
        {"white space around key and value", "  Images/y \t=\t 0.75  ", {{"Images/y", 0.75f}}},
        {"unreadable value skipped", "a=wide\nb=2", {{"b", 2.0f}}},
        {"UTF-8 key", "Images/ёж=1.25", {{"Images/ёж", 1.25f}}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "a=1",
         {{"a", 1.0f}}},
        {"only control bytes", "\n\r\t\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.expected) << c.name;
}

TEST(DictionaryReaderTest, ReadLineWalksToTheEnd) {
    // Control bytes ahead of a line are skipped, so neither the tab nor the LF of the CR LF pair
    // produces a line, and the second call returns "second" instead of an empty string.
    DictionaryReader reader(std::string("\tfirst\r\nsecond\n\n"));
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), "first");
    EXPECT_EQ(reader.ReadLine(), "second");
    EXPECT_TRUE(reader.canRead());  // the trailing line end is not read yet
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    EXPECT_FALSE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);

    // A null source behaves like an exhausted one from the first call on.
    DictionaryReader none(nullptr);
    EXPECT_FALSE(none.canRead());
    EXPECT_EQ(none.ReadLine(), std::nullopt);
}

TEST(DictionaryReaderTest, NumbersInEveryInvariantStyle) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Commas are dropped once a digit has come and before the decimal point: "1,,5," reads as 15,
    // while ",5" and "1.5,3" do not read. One sign may stand before or after the digits, or
    // parentheses may negate. The bytes C2 A4 are the currency sign in UTF-8; the literal is split
    // before "4" because a hex escape would otherwise take that digit in.
    const Case cases[] = {
        {"1.5", 1.5f},
        {"1,5", 15.0f},
        {"1,000.25", 1000.25f},
        {"1,,5,", 15.0f},
        {"  -2.5 ", -2.5f},
        {"+7", 7.0f},
        {"7-", -7.0f},
        {"7 +", 7.0f},
        {"(3)", -3.0f},
        {"(3 )", -3.0f},
        {"1e3", 1000.0f},
        {"1.5E-1", 0.15f},
        {"2e+2", 200.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"\xC2\xA4"
         "4",
         4.0f},
        {"4 \xC2\xA4", 4.0f},
        {"-\xC2\xA4 4", -4.0f},
        {"\xC2\xA4-4", -4.0f},
        {"0", 0.0f},
        {"1e-60", 0.0f},
        {"007", 7.0f},
        // does not read
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.5,3", std::nullopt},
        {"(3", std::nullopt},
        {"3)", std::nullopt},
        {"-(3)", std::nullopt},
        {"( 3)", std::nullopt},
        {"- 1", std::nullopt},
        {"--1", std::nullopt},
        {"-1-", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"1 2", std::nullopt},
        {"$4", std::nullopt},
        {"\xC2\xA4\xC2\xA4"
         "4",
         std::nullopt},
        {"0x10", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"1e39", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing optionals keeps a refused text apart from one that reads as zero, such as
        // "1e-60".
        EXPECT_EQ(DictionaryReader::ParseFloatAnyStyle(c.text), c.value) << "'" << c.text << "'";
    }
}

// The float nearest to the written number, ties to even, at the edges of the float range.
TEST(DictionaryReaderTest, NumbersRoundToTheNearestFloat) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Floats near 16777217 are 2 apart, so 16777219 lies between 16777218 and 16777220 and goes to
    // the even one. The exponent must be applied before the range is judged: 1 with 39 zeros is
    // too large alone, yet with e-30 it reads as 1e9. The long number ending in 447 is one below
    // the midpoint between the largest float and 2^128, so it rounds down; the one ending in 448
    // is the midpoint and is refused.
    const Case cases[] = {
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},  // halfway between two floats: the even one
        {"16777219", 16777220.0f},
        {"3.4028235e38", 3.4028235e38f},
        {"340,282,356,779,733,661,637,539,395,458,142,568,447", 3.4028235e38f},
        {"1.17549435e-38", 1.17549435e-38f},
        {"1.5e-40", 1.5e-40f},  // subnormals stay
        {"1e-45", 1.4e-45f},
        {"-7.1e-46", -1.4e-45f},
        {"7e-46", 0.0f},  // below half the smallest subnormal: zero
        {"0.00000000000000000000000000000000000000000000000001e3", 0.0f},
        {"0.0000000000000000000000000000000000000000000000000000001e50", 1e-5f},
        {"1000000000000000000000000000000000000000e-30", 1e9f},
        {"0e100000", 0.0f},
        {"340,282,356,779,733,661,637,539,395,458,142,568,448", std::nullopt},  // the tie: odd
        {"3.40282357e38", std::nullopt},  // rounds past the largest float
        {"1e100000", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DictionaryReader::ParseFloatAnyStyle(c.text), c.value) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace grovekeep
