// How a sentence of the exercise is said in its recording. A teacher
// dictates the punctuation: each comma is said "virgule", set off by a short
// pause on either side, and the full stop is said "point" after one; an
// apostrophe is not said, it only joins two words. Before that, the fixes of
// tools/pronunciation.txt replace the words that the speech engine misreads.
//
// Header only and plain C++, in UTF-8: the recordings' generator builds it
// for the host, the recording tests for Windows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "dictation.h"

namespace nolt::speech {

inline std::string Utf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The sentence with its punctuation said as words: ", " becomes
// pause "virgule" pause, the final "." becomes pause "point". `pause` stands
// for whatever the caller puts between words there (at least a blank).
inline std::string Dictated(std::string_view sentence, std::string_view pause) {
    if (!sentence.empty() && sentence.back() == '.') sentence.remove_suffix(1);
    std::string out;
    for (size_t i = 0; i < sentence.size(); ++i) {
        if (sentence.substr(i, 2) == ", ") {
            out.append(pause).append("virgule").append(pause);
            ++i;  // the blank after the comma is in the pause
        } else {
            out += sentence[i];
        }
    }
    out.append(pause).append("point");
    return out;
}

// One line of the pronunciation table: in sentence `line` of `dictation`,
// the words `written` are given to the speech engine as `spoken`.
struct Fix {
    int dictation = 0, line = 0;
    std::string written, spoken;
    int table_line = 0;  // where it stands in the table, for messages
};

inline std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Table lines read "DICTATION LINE | written | spoken | why"; blank lines
// and lines starting with '#' are comments. Returns false, with a message,
// at the first line that does not read so.
inline bool ReadFixes(std::istream& in, std::vector<Fix>& fixes, std::string& error) {
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string_view line = Trimmed(text);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> fields;
        for (size_t from = 0;;) {
            const size_t bar = line.find('|', from);
            fields.push_back(Trimmed(line.substr(from, bar - from)));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        Fix fix;
        fix.table_line = number;
        int read = 0;
        const std::string place(fields[0]);
        const bool placed = std::sscanf(place.c_str(), "%d %d%n", &fix.dictation, &fix.line,
                                        &read) == 2 && static_cast<size_t>(read) == place.size();
        if (fields.size() != 4 || !placed || fields[1].empty() || fields[2].empty() ||
            fields[3].empty() || fix.dictation < 1 || fix.dictation > 2 || fix.line < 1 ||
            fix.line > kLineCount) {
            error = "line " + std::to_string(number) +
                    ": not \"DICTATION LINE | written | spoken | why\"";
            return false;
        }
        fix.written = fields[1];
        fix.spoken = fields[2];
        // Punctuation in a replacement would be dictated as if it were the
        // sentence's own.
        if (fix.spoken.find_first_of(",.") != std::string::npos) {
            error = "line " + std::to_string(number) + ": a comma or full stop in \"" +
                    fix.spoken + "\" would be dictated";
            return false;
        }
        fixes.push_back(std::move(fix));
    }
    return true;
}

// Where `words` stands in `text` as whole words: no letter (ASCII or any
// byte of a UTF-8 sequence) touches it on either side.
inline std::vector<size_t> WholeWordsAt(std::string_view text, std::string_view words) {
    auto letter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
    };
    std::vector<size_t> found;
    for (size_t at = text.find(words); !words.empty() && at != std::string_view::npos;
         at = text.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end])))
            found.push_back(at);
    }
    return found;
}

// Applies the fixes meant for this sentence. Each must find its words
// exactly once, or the sentence has changed under it: then returns false
// with a message, and the caller must not go on with a reading that
// silently lost its fix.
inline bool ApplyFixes(std::string& sentence, int dictation, int line,
                       const std::vector<Fix>& fixes, std::string& error) {
    const std::string original = sentence;
    for (const Fix& fix : fixes) {
        if (fix.dictation != dictation || fix.line != line) continue;
        const std::vector<size_t> at = WholeWordsAt(original, fix.written);
        if (at.size() != 1) {
            error = "table line " + std::to_string(fix.table_line) + ": \"" + fix.written +
                    "\" stands " + std::to_string(at.size()) + " times in sentence " +
                    std::to_string(line) + " of dictation " + std::to_string(dictation) +
                    " (\"" + original + "\"), not once";
            return false;
        }
        const std::vector<size_t> now = WholeWordsAt(sentence, fix.written);
        if (now.size() != 1) {
            error = "table line " + std::to_string(fix.table_line) + ": \"" + fix.written +
                    "\" overlaps another fix";
            return false;
        }
        sentence.replace(now.front(), fix.written.size(), fix.spoken);
    }
    return true;
}

}  // namespace nolt::speech
