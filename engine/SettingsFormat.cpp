/*
 * Writes settings as text and reads them back, keeping what it can from a damaged file. In the
 * current format each entry and the closing line carry their own CRC, so damage to one line leaves
 * the others readable. Reading splits the text, marks the lines whose check holds, mends those
 * that a single flipped bit explains, and then walks the result once to collect values and report
 * losses. Text with the older header takes a separate path that accepts all of its entries or
 * none.
 */
#include "engine/SettingsFormat.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <set>

namespace engine {

namespace {

constexpr std::string_view kHeader = "pupcare-settings 2";
constexpr std::string_view kFirstHeader = "pupcare-settings 1";
// Repairs try every bit of a damaged line; real lines are short, and these
// bounds keep a file of garbage from costing more than a moment.
constexpr size_t kLongestRepairedLine = 160;
constexpr int kMostRepairedLines = 64;

uint32_t crcOf(std::string_view s) {
    return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// Zero padding keeps the check at the eight digits parseHex8 insists on; the ninth byte holds the
// terminator.
std::string hex8(uint32_t v) {
    char out[9];
    std::snprintf(out, sizeof out, "%08x", v);
    return out;
}

// Uppercase digits are refused although from_chars would take them, so a check whose 'a' became
// 'A' by a flipped bit counts as damaged.
bool parseHex8(std::string_view s, uint32_t& v) {
    if (s.size() != 8) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return std::from_chars(s.data(), s.data() + s.size(), v, 16).ec == std::errc();
}

// Neighbouring spaces give an empty word and empty text gives one empty word, so callers can rely
// on an exact word count. The words are views into s and must not outlive it.
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t start = 0;
    for (;;) {
        const size_t sp = s.find(' ', start);
        words.push_back(s.substr(start, sp == std::string_view::npos ? std::string_view::npos : sp - start));
        if (sp == std::string_view::npos) return words;
        start = sp + 1;
    }
}

// A type other than "b" is read as a decimal integer. The number must fill the whole text, so
// "12x" is refused, and 2147483648 parses as a long long but fails the 32-bit range test.
std::optional<SettingsValue> decodeValue(std::string_view type, std::string_view text) {
    if (type == "b") {
        if (text == "true") return SettingsValue{true, 1};
        if (text == "false") return SettingsValue{true, 0};
        return std::nullopt;
    }
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return SettingsValue{false, static_cast<int32_t>(n)};
}

// What a line whose check holds says.
struct CheckedLine {
    bool isEnd = false;
    size_t count = 0;                    // the closing line's entry count
    std::string key;                     // an entry's key
    std::optional<SettingsValue> value;  // empty: the value cannot be stored
};

// The check is the last word and covers everything before the space in front of it. No result
// means the line is not good; a result with an empty value means the line is whole but its value
// cannot be stored, which the reader reports differently.
std::optional<CheckedLine> checkLine(std::string_view line) {
    const size_t sp = line.rfind(' ');
    if (sp == std::string_view::npos) return std::nullopt;
    uint32_t check = 0;
    const std::string_view fields = line.substr(0, sp);
    if (!parseHex8(line.substr(sp + 1), check) || crcOf(fields) != check) return std::nullopt;
    const auto words = splitWords(fields);
    CheckedLine out;
    if (words.size() == 2 && words[0] == "end") {
        out.isEnd = true;
        const auto [end, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), out.count);
        if (ec != std::errc() || end != words[1].data() + words[1].size()) return std::nullopt;
        return out;
    }
    if (words.size() != 3 || (words[0] != "i" && words[0] != "b") || !isStorableSettingsKey(words[1]))
        return std::nullopt;
    out.key = std::string(words[1]);
    out.value = decodeValue(words[0], words[2]);
    return out;
}

// The one way to make a line check by flipping a single bit, if there is exactly one.
std::optional<std::string> repairFlippedBit(const std::string& line) {
    if (line.size() > kLongestRepairedLine) return std::nullopt;
    std::optional<std::string> found;
    std::string trial = line;
    // A line of the longest allowed length, 160 characters, costs 160 × 8 = 1280 trials. The
    // search goes on after a first hit, because only a full pass shows that the hit is the sole
    // one.
    for (size_t i = 0; i < trial.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            trial[i] = static_cast<char>(line[i] ^ (1 << bit));
            // Lines are split at newlines, so a flip that produces one cannot give back an
            // original line.
            if (trial[i] != '\n' && checkLine(trial)) {
                if (found) return std::nullopt;  // two ways: ambiguous
                found = trial;
            }
        }
        trial[i] = line[i];
    }
    return found;
}

bool isNewlineWithOneBitFlipped(char c) {
    const unsigned diff = static_cast<unsigned char>(c) ^ static_cast<unsigned char>('\n');
    // A difference with one bit set is a power of two, and clearing its lowest bit leaves zero.
    // For '*' (0x2a) against newline (0x0a) the difference is 0x20, which passes; for 'k' (0x6b)
    // it is 0x61, which leaves 0x60 and fails.
    return diff != 0 && (diff & (diff - 1)) == 0;
}

// A newline whose bit flipped joins two lines: the one place that splits them into two good lines.
std::optional<std::pair<std::string, std::string>> repairLostNewline(const std::string& line) {
    if (line.size() > 2 * kLongestRepairedLine) return std::nullopt;
    std::optional<std::pair<std::string, std::string>> found;
    // The bounds leave at least one character on each side of the split.
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if (!isNewlineWithOneBitFlipped(line[i])) continue;
        std::string left = line.substr(0, i), right = line.substr(i + 1);
        if (checkLine(left) && checkLine(right)) {
            if (found) return std::nullopt;
            found.emplace(std::move(left), std::move(right));
        }
    }
    return found;
}

// A character flipped into a newline splits one line in two: the one character that joins them.
std::optional<std::string> repairFalseNewline(const std::string& first, const std::string& second) {
    if (first.size() + second.size() > kLongestRepairedLine) return std::nullopt;
    std::optional<std::string> found;
    for (int bit = 0; bit < 8; ++bit) {
        std::string joined = first + static_cast<char>('\n' ^ (1 << bit)) + second;
        if (checkLine(joined)) {
            if (found) return std::nullopt;
            found = std::move(joined);
        }
    }
    return found;
}

// The key a damaged entry line probably held, for the report; empty when it cannot be told.
std::string keyOfDamagedLine(const std::string& line) {
    // A whole entry has four words: type, key, value and check. The key may itself be the damaged
    // part, so it serves only for the report.
    const auto words = splitWords(line);
    if (words.size() == 4 && (words[0] == "i" || words[0] == "b") && isStorableSettingsKey(words[1]))
        return std::string(words[1]);
    return {};
}

struct Line {
    std::string text;
    size_t number;  // 1-based, in the file as found
    bool good = false;
    bool repaired = false;
};

// Tries the cheapest explanation first: a flipped bit within the line, then two lines run
// together, then one line split in two. Each bad line uses up an attempt whether or not it can be
// mended. The size is read afresh on each round because repairs insert and erase lines.
void repairLines(std::vector<Line>& lines) {
    int attempts = 0;
    for (size_t i = 0; i < lines.size() && attempts < kMostRepairedLines; ++i) {
        if (lines[i].good) continue;
        ++attempts;
        if (auto fixed = repairFlippedBit(lines[i].text)) {
            lines[i] = {std::move(*fixed), lines[i].number, true, true};
        } else if (auto halves = repairLostNewline(lines[i].text)) {
            // Both halves keep the number of the line they were found on, so reports still match
            // the file.
            const size_t number = lines[i].number;
            lines[i] = {std::move(halves->first), number, true, true};
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         Line{std::move(halves->second), number, true, true});
            // The second half has just been checked, so the loop steps past it.
            ++i;
        } else if (i + 1 < lines.size() && !lines[i + 1].good) {
            if (auto joined = repairFalseNewline(lines[i].text, lines[i + 1].text)) {
                lines[i] = {std::move(*joined), lines[i].number, true, true};
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
        }
    }
}

// Splits at newlines, taking off the carriage returns of CRLF endings.
std::vector<Line> splitLines(std::string_view text, bool& hadCarriageReturns, bool& tornTail) {
    std::vector<Line> lines;
    size_t start = 0;
    // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines, and only the
    // second sets tornTail.
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        const size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view piece = text.substr(start, end - start);
        if (nl == std::string_view::npos) tornTail = true;
        if (!piece.empty() && piece.back() == '\r') {
            piece.remove_suffix(1);
            hadCarriageReturns = true;
        }
        lines.push_back({std::string(piece), lines.size() + 1});
        start = end + 1;
    }
    return lines;
}

// The first format: "i key value" lines closed by one check over the whole file.
SettingsTextRead readFirstFormat(std::string_view original) {
    SettingsTextRead out;
    std::string text;
    // The check was taken over text with plain newlines, so a carriage return is dropped before it
    // is verified, but only where a newline follows.
    for (size_t i = 0; i < original.size(); ++i)
        if (!(original[i] == '\r' && i + 1 < original.size() && original[i + 1] == '\n')) text += original[i];
    const bool hadCarriageReturns = text.size() != original.size();

    const size_t crcAt = text.rfind("crc ");
    uint32_t check = 0;
    // The closing line must start its own line and end the text: four characters of "crc ", eight
    // digits and a newline make the 13. The length test comes before the digits are cut out.
    const bool checks = crcAt != std::string::npos && crcAt > 0 && text[crcAt - 1] == '\n' &&
                        text.size() == crcAt + 13 && text.back() == '\n' &&
                        parseHex8(std::string_view(text).substr(crcAt + 4, 8), check) &&
                        crcOf(std::string_view(text).substr(0, crcAt)) == check;
    bool tornTail = false, unused = false;
    std::vector<Line> lines =
        splitLines(std::string_view(text).substr(0, checks ? crcAt : text.size()), unused, tornTail);
    SettingsValues values;
    bool wellFormed = checks;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto words = splitWords(lines[i].text);
        std::optional<SettingsValue> v;
        if (words.size() == 3 && isStorableSettingsKey(words[1])) v = decodeValue(words[0], words[2]);
        if (v)
            values[std::string(words[1])] = *v;
        else
            wellFormed = false;
        // With the check failing, the keys are gathered only to name what was lost; their values
        // are not returned.
        if (!checks && words.size() >= 2 && words[0] != "crc" && isStorableSettingsKey(words[1]))
            out.lost.push_back(std::string(words[1]));
    }
    if (wellFormed) {
        // Values from a CRLF file are kept, but the result is not intact and each key is listed as
        // repaired.
        out.values = std::move(values);
        out.intact = !hadCarriageReturns;
        if (hadCarriageReturns) {
            out.problems.push_back("its lines end in CRLF");
            for (const auto& [key, v] : out.values) out.repaired.push_back(key);
        }
        return out;
    }
    // One check over everything: with it failing, no line can be told good.
    out.problems.push_back(checks ? "an entry cannot be read" : "its check does not match, so no entry can be trusted");
    out.lostUnnamed.push_back("every entry");
    return out;
}

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Accepts the visible ASCII characters, 0x21 to 0x7e. A space would change the word count of an
// entry line and a newline would split it. Reading the characters as unsigned puts bytes from 0x80
// up above the limit instead of below zero.
bool isStorableSettingsKey(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

// A number 5 under the key coins becomes "i coins 5" followed by a space and the check of those
// nine characters. Keys must pass isStorableSettingsKey, or checkLine will refuse their lines on
// reading.
std::string writeSettingsText(const SettingsValues& values) {
    std::string text = std::string(kHeader) + "\n";
    std::string line;
    for (const auto& [key, v] : values) {
        line = v.isBool ? "b " : "i ";
        line += key;
        line += ' ';
        line += v.isBool ? (v.number != 0 ? "true" : "false") : std::to_string(v.number);
        text += line + ' ' + hex8(crcOf(line)) + '\n';
    }
    // The count reveals entry lines that vanished whole, which the checks on the remaining lines
    // cannot show.
    line = "end " + std::to_string(values.size());
    text += line + ' ' + hex8(crcOf(line)) + '\n';
    return text;
}

SettingsTextRead readSettingsText(std::string_view text) {
    // The character after the header is tested so that a longer version number beginning with 1 is
    // not taken for the first format.
    if (text.starts_with(kFirstHeader) &&
        (text.size() == kFirstHeader.size() || text[kFirstHeader.size()] == '\n' || text[kFirstHeader.size()] == '\r'))
        return readFirstFormat(text);

    SettingsTextRead out;
    bool hadCarriageReturns = false, tornTail = false;
    std::vector<Line> lines = splitLines(text, hadCarriageReturns, tornTail);
    const bool headerGood = !lines.empty() && lines.front().text == kHeader;
    if (headerGood) lines.erase(lines.begin());
    for (Line& line : lines) line.good = checkLine(line.text).has_value();
    // Without its header the first line is the damaged header, unless it still checks as an entry.
    if (!headerGood && !lines.empty() && !lines.front().good) lines.erase(lines.begin());
    // Repairs must come before the walk below, which counts entries and compares that count with
    // the closing line.
    repairLines(lines);

    bool endSeen = false, endDamaged = false, afterEnd = false, outOfRange = false;
    size_t endCount = 0, entries = 0, unreadable = 0;
    std::set<std::string> conflicting;
    for (const Line& line : lines) {
        if (endSeen) {
            afterEnd = afterEnd || !line.text.empty();
            continue;
        }
        const auto checked = line.good ? checkLine(line.text) : std::nullopt;
        if (!checked && line.text.starts_with("end")) {
            // The closing line itself is torn: everything before it was read, only the count is gone.
            endSeen = true;
            endDamaged = true;
            continue;
        }
        if (!checked) {
            // An unreadable line still counts as an entry, so it is not reported a second time as
            // missing: four good lines and one unreadable satisfy "end 5".
            ++entries;
            ++unreadable;
            if (std::string key = keyOfDamagedLine(line.text); !key.empty())
                out.lost.push_back(std::move(key));
            else
                out.lostUnnamed.push_back("line " + std::to_string(line.number));
            continue;
        }
        if (checked->isEnd) {
            endSeen = true;
            endCount = checked->count;
            continue;
        }
        ++entries;
        if (!checked->value) {
            outOfRange = true;
            out.lost.push_back(checked->key);
            continue;
        }
        // emplace keeps the first value, and a repeat with the same value does no harm.
        const auto [it, inserted] = out.values.emplace(checked->key, *checked->value);
        if (!inserted && it->second != *checked->value) conflicting.insert(checked->key);
        if (line.repaired) out.repaired.push_back(checked->key);
    }
    // Conflicting keys are removed only after the walk. Had 1 and 2 already erased a key during
    // it, a third line with 3 would have been stored as if new.
    for (const std::string& key : conflicting) {
        out.values.erase(key);
        out.lost.push_back(key);
    }

    if (!headerGood) out.problems.push_back("its first line is damaged");
    if (hadCarriageReturns) out.problems.push_back("its lines end in CRLF");
    if (!out.repaired.empty())
        out.problems.push_back("a bit flipped in " + counted(out.repaired.size(), "entry", "entries"));
    if (unreadable > 0) out.problems.push_back(counted(unreadable, "line cannot", "lines cannot") + " be read");
    if (outOfRange) out.problems.push_back("a value cannot be stored");
    if (!conflicting.empty()) out.problems.push_back("a key is written twice with different values");
    if (!endSeen) {
        out.problems.push_back("it ends early");
        out.lostUnnamed.push_back("any entries after line " + std::to_string(lines.empty() ? 1 : lines.back().number));
    } else if (endDamaged) {
        out.problems.push_back("its closing line is damaged");
    } else if (endCount > entries) {
        out.problems.push_back(counted(endCount - entries, "entry is", "entries are") + " missing");
        out.lostUnnamed.push_back(counted(endCount - entries, "missing entry", "missing entries"));
    }
    if (afterEnd) out.problems.push_back("there is text after its end");
    // The closing line was read whole here and only its newline is absent, so no entry is reported
    // lost.
    if (tornTail && endSeen && !endDamaged) out.problems.push_back("its last line is cut short");
    // Each problem must be added before this point, since intact rests on the list being empty.
    out.intact = out.problems.empty();
    return out;
}

}  // namespace engine
