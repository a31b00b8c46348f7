/*
 * Holds JsonReader to the behaviour of nlohmann::json: for the same text both must give the same
 * document or both refuse it. Library produces the reference and Same compares the two trees. The
 * listed texts go through Parse, which must always agree, and through TryParse, which may decline
 * a text but must agree when it takes one. The shipped content files are stricter: TryParse has to
 * take each of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/JsonReader.h"

using engine::JsonReader;
using nlohmann::json;

namespace {

// Equal down to the kind of number and the bits of a double, which json's == does not look at.
::testing::AssertionResult Same(const json& a, const json& b, const std::string& at = "(top)") {
    // The type tells signed, unsigned and floating numbers apart, so 1 against 1.0 fails here
    // although json's == calls them equal.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " vs " << b.type_name();
    // Both sides refused the text, which counts as agreement; there is no content to compare.
    if (a.is_discarded()) return ::testing::AssertionSuccess();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        // Walking both objects in step works because json keeps its keys sorted and the sizes are
        // already known to match.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": keys " << ia.key() << " vs " << ib.key();
            if (auto r = Same(*ia, *ib, at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = Same(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float()) {
        double x = a.get<double>(), y = b.get<double>();
        // Comparing bits catches what == on doubles lets through, such as -0.0 read as 0.0.
        if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << at << ": " << x << " vs " << y;
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// The false turns exceptions off, so bad text gives a discarded value that Same can compare like
// any other result.
json Library(std::string_view text) { return json::parse(text, nullptr, false); }

class JsonReaderCases : public ::testing::TestWithParam<std::string> {};

TEST_P(JsonReaderCases, GivesTheLibrarysDocumentOrItsRefusal) {
    const std::string& text = GetParam();
    json expected = Library(text);
    json got = JsonReader::Parse(text);
    EXPECT_TRUE(Same(got, expected)) << text;
    json taken;
    if (JsonReader::TryParse(text, taken)) {
        EXPECT_TRUE(Same(taken, expected)) << text;
    }
}

using namespace std::string_literals;

// Each text becomes a test of its own. Many sit on a boundary: 18446744073709551615 is the largest
// unsigned 64-bit integer, and one more has to become a double. Texts with a NUL inside need the s
// suffix, since a plain literal would be cut off at the NUL when converted to std::string.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonReaderCases,
    ::testing::Values(
        // documents
        "{}", "[]", " \t\r\n{ \"a\" : [ 1 , { } , [ ] ] } \n", "null", "true", "false", "\"top\"",
        R"({"b": 1, "a": {"c": [true, false, null]}, "a2": "x"})", R"({"k": 1, "k": [2], "k": {"z": 3}})",
        // strings
        R"("plain")", R"("q\" b\\ s\/ \b\f\n\r\t")", R"("\u0041\u00e9\u4e2d\uFFFF")", R"("\ud83d\ude00")",
        R"("\u0000")", "\"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \x7F\"", R"("")",
        // numbers
        "0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "1.5", "-0.0", "0.1", "1e5", "1E+5", "2.5e-3", "1e-400", "4.9e-324",
        "123456789012345678901234567890", "0.30000000000000004", "[1.7976931348623157e308, -2.2250738585072014e-308]",
        // refused
        "", " ", "{", "[1,]", R"({"a": 1,})", "01", "-", "1.", ".5", "+1", "1e", "1e+", "tru", "nul", "nulls", "1 2",
        "[1 2]", R"({"a" 1})", "{1: 2}", "\"open", "\"\x01\"", R"("\x")", R"("\u12")", R"("\ud800")", R"("\udc00")",
        R"("\ud800\u0041")", "\"\xC0\x80\"", "\"\xC3\"", "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"", "\"\x80\"", "1e400", "-1e400",
        // left to the library: byte order mark, a NUL ending the text, deep nesting
        "\xEF\xBB\xBF{}", "\xEF\xBB{}", "{}\0trailing"s, "\0"s, std::string(300, '[') + std::string(300, ']'),
        std::string(300, '[') + std::string(299, ']')));

TEST(JsonReader, TakesEveryShippedContentFileAsTheLibraryReadsIt) {
    int files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode keeps the bytes as they are on disk, with no newline translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        json taken;
        // Stops here on failure, as there would be no document worth comparing.
        ASSERT_TRUE(JsonReader::TryParse(ss.str(), taken)) << entry.path();
        EXPECT_TRUE(Same(taken, Library(ss.str()))) << entry.path();
        ++files;
    }
    // Without a lower bound, a content folder with no JSON in it would pass with nothing compared.
    EXPECT_GT(files, 100);
}

}  // namespace
