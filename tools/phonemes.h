// The phoneme stream between espeak-ng and mbrola (one phoneme a line:
// name, duration in ms, pitch points; ';' starts a comment).
//
// espeak-ng's French has no ɥ: it says "puis" as y then i, each as long as
// a vowel, so the word gains a syllable ("pu-i"). fr1 has the glide, as H.
// Inside a word, y directly followed by i is that glide and becomes H; across
// two words ("vu il") it is two vowels and must stay. The stream does not
// show where words end, so the words said with ɥ are listed, by sentence:
// a sentence's y + i must be exactly as many as its listed words, or the
// rewrite stops rather than change the wrong sound or miss one.
//
// Header only and plain C++: the recordings' generator builds it for the
// host, the recording tests for Windows.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dictation.h"
#include "spoken_text.h"

namespace nolt::speech {

struct GlideWord {
    int dictation, line;
    std::string_view word;  // UTF-8, as written in the sentence
};

// Every word of the two dictations said with ɥ (in these texts, those with
// "ui" after a consonant other than q or g).
inline constexpr GlideWord kGlideWords[] = {
    {1, 3, "puis"},
    {1, 8, "puisque"},
    {1, 9, "suite"},
    {2, 1, "depuis"},
};

// H's length in the stream: a glide's, not the y's vowel length. fr1's own
// examples give H 63-92 ms; mbrola's time ratio (0.88 to 1.11 for the two
// recordings) makes this 66-83 ms.
inline constexpr int kGlideMs = 75;

// The stream with every y whose next phoneme is i said as H, kGlideMs long,
// on the y's pitch points; `glides` counts them. Blank and comment lines
// are no phonemes and are kept as they are.
inline std::string WithGlides(std::string_view pho, int& glides) {
    struct Line {
        std::string_view text, name;
    };
    std::vector<Line> lines;
    for (size_t from = 0; from < pho.size();) {
        size_t end = pho.find('\n', from);
        end = end == std::string_view::npos ? pho.size() : end + 1;
        const std::string_view text = pho.substr(from, end - from);
        const size_t begin = text.find_first_not_of(" \t\r\n");
        std::string_view name;
        if (begin != std::string_view::npos && text[begin] != ';') {
            name = text.substr(begin);
            name = name.substr(0, name.find_first_of(" \t\r\n"));
        }
        lines.push_back({text, name});
        from = end;
    }
    glides = 0;
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t next = i + 1;
        while (next < lines.size() && lines[next].name.empty()) ++next;
        if (lines[i].name != "y" || next == lines.size() || lines[next].name != "i") {
            out += lines[i].text;
            continue;
        }
        // Keep what follows the duration: the pitch points, in percent of
        // the phoneme's length, and the line end.
        std::string_view rest = lines[i].text;
        rest.remove_prefix(rest.find('y') + 1);
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        rest.remove_prefix(std::min(rest.find_first_of(" \t\r\n"), rest.size()));
        out += "H\t" + std::to_string(kGlideMs);
        out += rest;
        ++glides;
    }
    return out;
}

// Rewrites the stream of sentence `line` of `dictation`. Returns false, with
// a message, when a listed word no longer stands once in the sentence or the
// y + i found are not one for each listed word.
inline bool RewriteGlides(std::string& pho, int dictation, int line, std::string& error) {
    const std::string sentence = Utf8(Sentence(dictation, line));
    std::string words;
    int expected = 0;
    for (const GlideWord& glide : kGlideWords) {
        if (glide.dictation != dictation || glide.line != line) continue;
        const std::string quoted = std::string(1, '"').append(glide.word).append(1, '"');
        if (WholeWordsAt(sentence, glide.word).size() != 1) {
            error = quoted + " no longer stands once in sentence " + std::to_string(line) +
                    " of dictation " + std::to_string(dictation);
            return false;
        }
        words.append(1, ' ').append(quoted);
        ++expected;
    }
    int found = 0;
    std::string rewritten = WithGlides(pho, found);
    if (found != expected) {
        error = "sentence " + std::to_string(line) + " of dictation " +
                std::to_string(dictation) + " has " + std::to_string(found) +
                " y + i in its phonemes; its words listed as said with ɥ:" +
                (words.empty() ? " none" : words);
        return false;
    }
    pho = std::move(rewritten);
    return true;
}

}  // namespace nolt::speech
