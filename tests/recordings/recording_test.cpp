// The two recordings as committed in Waves/ and as carried inside the
// program: their chunks field by field, the same bytes in the resources, and
// ten dictated sentences in order, each followed by a writing pause.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dictation.h"
#include "resource.h"
#include "riff.h"
#include "spoken_text.h"

namespace nolt {
namespace {

using riff::Bytes;
using riff::Le16;
using riff::Le32;

constexpr size_t kRate = 11025;

struct Recording {
    const char* file;
    int resource;
    int dictation;
    uint32_t samples;
    bool fact;
    uint32_t file_size;
    size_t first_sample;  // byte offset of the samples
};

void PrintTo(const Recording& r, std::ostream* os) { *os << r.file; }

const Recording kRecordings[] = {
    {"nolt.wav", IDR_NOLT_WAV, 1, 1'312'096, true, 2'624'250, 58},
    {"zu.wav", IDR_ZU_WAV, 2, 1'267'760, false, 2'535'566, 46},
};

Bytes ReadWave(const char* name) {
    std::ifstream in(std::string(NOLT_WAVES_DIR) + "/" + name, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), {}};
}

const riff::Chunk* Find(const riff::Walk& walk, const char* id) {
    for (const riff::Chunk& c : walk.chunks)
        if (c.id == id) return &c;
    return nullptr;
}

class RecordingFile : public ::testing::TestWithParam<Recording> {
protected:
    void SetUp() override {
        bytes_ = ReadWave(GetParam().file);
        ASSERT_FALSE(bytes_.empty()) << "cannot read " << NOLT_WAVES_DIR << "/" << GetParam().file;
        walk_ = riff::WalkChunks(bytes_);
        ASSERT_TRUE(walk_.ok()) << walk_.error;
    }

    std::vector<int16_t> Samples() const {
        const riff::Chunk* data = Find(walk_, "data");
        std::vector<int16_t> samples;
        if (!data) return samples;
        for (size_t at = data->body(); at + 1 < data->body() + data->size; at += 2)
            samples.push_back(static_cast<int16_t>(Le16(bytes_, at)));
        return samples;
    }

    Bytes bytes_;
    riff::Walk walk_;
};

TEST_P(RecordingFile, ChunksAreFmtFactIfAnyThenDataLast) {
    const Recording& r = GetParam();
    EXPECT_EQ(bytes_.size(), r.file_size);
    EXPECT_EQ(Le32(bytes_, 4), bytes_.size() - 8);

    std::vector<std::string> ids;
    for (const riff::Chunk& c : walk_.chunks) ids.push_back(c.id);
    const std::vector<std::string> expected =
        r.fact ? std::vector<std::string>{"fmt ", "fact", "data"}
               : std::vector<std::string>{"fmt ", "data"};
    ASSERT_EQ(ids, expected);

    EXPECT_EQ(walk_.chunks.front().at, 12u);
    EXPECT_EQ(walk_.chunks.front().size, 18u);
    if (r.fact) {
        const riff::Chunk& fact = walk_.chunks[1];
        EXPECT_EQ(fact.at, 38u);
        ASSERT_EQ(fact.size, 4u);
        EXPECT_EQ(Le32(bytes_, fact.body()), r.samples);
    }
    const riff::Chunk& data = walk_.chunks.back();
    EXPECT_EQ(data.body(), r.first_sample);
    EXPECT_EQ(data.size, 2 * r.samples);
    EXPECT_EQ(data.body() + data.size, bytes_.size()) << "bytes after the samples";
}

TEST_P(RecordingFile, FormatIsPcmMono11025Hz16Bit) {
    struct Field {
        const char* name;
        size_t offset, width;
        uint32_t value;
    };
    const Field kFields[] = {
        {"format tag (PCM)", 0, 2, 1},      {"channels", 2, 2, 1},
        {"samples per second", 4, 4, 11025}, {"bytes per second", 8, 4, 22050},
        {"block align", 12, 2, 2},           {"bits per sample", 14, 2, 16},
        {"extra format bytes", 16, 2, 0},
    };
    const riff::Chunk* fmt = Find(walk_, "fmt ");
    ASSERT_NE(fmt, nullptr);
    ASSERT_EQ(fmt->size, 18u);
    for (const Field& f : kFields) {
        const size_t at = fmt->body() + f.offset;
        EXPECT_EQ(f.width == 2 ? Le16(bytes_, at) : Le32(bytes_, at), f.value) << f.name;
    }
}

TEST_P(RecordingFile, ProgramCarriesTheSameBytes) {
    const Recording& r = GetParam();
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(r.resource), RT_RCDATA);
    ASSERT_NE(found, nullptr) << "no RCDATA " << r.resource;
    HGLOBAL loaded = LoadResource(nullptr, found);
    ASSERT_NE(loaded, nullptr);
    const auto* begin = static_cast<const uint8_t*>(LockResource(loaded));
    const Bytes embedded(begin, begin + SizeofResource(nullptr, found));
    ASSERT_EQ(embedded.size(), bytes_.size());
    const auto diff = std::mismatch(embedded.begin(), embedded.end(), bytes_.begin());
    EXPECT_TRUE(diff.first == embedded.end())
        << "first difference at byte " << (diff.first - embedded.begin());
}

// Spoken parts: stretches of sound separated by at least 1.5 s without a
// single sample above the threshold. Pauses inside a sentence (commas) stay
// well below that.
constexpr int kSound = 500;  // |sample| above this is sound (about -36 dBFS)
constexpr size_t kSeparation = kRate * 3 / 2;

struct Part {
    size_t begin, end;  // first sound sample, one past the last
    int peak;
    double Seconds() const { return static_cast<double>(end - begin) / kRate; }
};

std::vector<Part> SpokenParts(const std::vector<int16_t>& samples) {
    std::vector<Part> parts;
    for (size_t i = 0; i < samples.size(); ++i) {
        const int level = std::abs(static_cast<int>(samples[i]));
        if (level <= kSound) continue;
        if (parts.empty() || i - parts.back().end >= kSeparation) parts.push_back({i, i + 1, level});
        parts.back().end = i + 1;
        parts.back().peak = std::max(parts.back().peak, level);
    }
    return parts;
}

TEST_P(RecordingFile, TenSpokenPartsEachFollowedByAPause) {
    const std::vector<int16_t> samples = Samples();
    const std::vector<Part> parts = SpokenParts(samples);
    ASSERT_EQ(parts.size(), static_cast<size_t>(kLineCount));

    // A moment to settle after pressing play, but no long wait.
    EXPECT_GE(parts.front().begin, kRate / 5) << "lead-in shorter than 0.2 s";
    EXPECT_LT(parts.front().begin, 2 * kRate) << "lead-in longer than 2 s";
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t next = i + 1 < parts.size() ? parts[i + 1].begin : samples.size();
        EXPECT_GE(next - parts[i].end, 2 * kRate) << "pause after sentence " << i + 1;
        // Speech, clearly audible, not a click: at least a quarter of full scale.
        EXPECT_GE(parts[i].peak, 8192) << "sentence " << i + 1;
        EXPECT_GE(parts[i].Seconds(), 1.0) << "sentence " << i + 1;
    }
}

// A sentence as the recording says it: its punctuation dictated as words.
std::string SaidText(int dictation, int line) {
    return speech::Dictated(speech::Utf8(Sentence(dictation, line)), " ");
}

size_t CharactersOf(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

size_t WordsOf(const std::string& text) {
    std::istringstream in(text);
    size_t words = 0;
    for (std::string word; in >> word;) ++words;
    return words;
}

// Reading time per character is roughly constant, so each part's duration
// must match what is said in it: a swapped, dropped or doubled sentence of a
// different length shows up as an outlier against the recording's median.
TEST_P(RecordingFile, PartDurationsFollowTheirSentences) {
    const Recording& r = GetParam();
    const std::vector<Part> parts = SpokenParts(Samples());
    ASSERT_EQ(parts.size(), static_cast<size_t>(kLineCount));

    std::vector<double> per_char;
    std::ostringstream table;
    for (int line = 1; line <= kLineCount; ++line) {
        const size_t chars = CharactersOf(SaidText(r.dictation, line));
        per_char.push_back(parts[line - 1].Seconds() * 1000 / static_cast<double>(chars));
        table << "\n  sentence " << line << ": " << parts[line - 1].Seconds() << " s, " << chars
              << " characters said, " << per_char.back() << " ms each";
    }
    std::vector<double> sorted = per_char;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[4] + sorted[5]) / 2;
    // A dictation pace, quarter-second pauses around "virgule" included:
    // about 73 ms per character said in zu.wav, 83 in nolt.wav. Faster than
    // 55 is no dictation any more (or the samples play at the wrong rate);
    // it cannot be slower than 100.
    EXPECT_GT(median, 55.0) << table.str();
    EXPECT_LT(median, 100.0) << table.str();
    std::string outliers;
    for (int line = 1; line <= kLineCount; ++line) {
        const double ratio = per_char[line - 1] / median;
        if (ratio < 1 / 1.3 || ratio > 1.3) outliers += " " + std::to_string(line);
    }
    EXPECT_EQ(outliers, "") << "sentences off the median by more than 30%; median " << median
                            << " ms" << table.str();
}

// Slow enough to follow, fast enough to leave time for writing: words said,
// "virgule" and "point" included, per minute of speech.
TEST_P(RecordingFile, PaceIsADictationPace) {
    const Recording& r = GetParam();
    const std::vector<Part> parts = SpokenParts(Samples());
    ASSERT_EQ(parts.size(), static_cast<size_t>(kLineCount));
    size_t words = 0;
    double seconds = 0;
    for (int line = 1; line <= kLineCount; ++line) {
        words += WordsOf(SaidText(r.dictation, line));
        seconds += parts[line - 1].Seconds();
    }
    const double pace = static_cast<double>(words) * 60 / seconds;
    EXPECT_GE(pace, 110.0) << words << " words in " << seconds << " s";
    EXPECT_LE(pace, 140.0) << words << " words in " << seconds << " s";
}

// A teacher sets off each "virgule" with a short pause on either side and
// pauses before "point": a sentence with n commas has 2n + 1 such pauses,
// and no other silence inside it comes near a fifth of a second.
TEST_P(RecordingFile, PunctuationIsDictatedBetweenShortPauses) {
    const Recording& r = GetParam();
    const std::vector<int16_t> samples = Samples();
    const std::vector<Part> parts = SpokenParts(samples);
    ASSERT_EQ(parts.size(), static_cast<size_t>(kLineCount));
    for (int line = 1; line <= kLineCount; ++line) {
        const Part& part = parts[line - 1];
        std::vector<double> pauses;
        size_t last = part.begin;
        for (size_t i = part.begin; i < part.end; ++i) {
            if (std::abs(static_cast<int>(samples[i])) <= kSound) continue;
            const double silence = static_cast<double>(i - last - 1) / kRate;
            if (i > last + 1 && silence >= 0.2) pauses.push_back(silence);
            last = i;
        }
        const std::u16string_view sentence = Sentence(r.dictation, line);
        const auto commas = static_cast<size_t>(std::count(sentence.begin(), sentence.end(), u','));
        EXPECT_EQ(pauses.size(), 2 * commas + 1) << "sentence " << line;
        for (double p : pauses) EXPECT_LE(p, 0.5) << "sentence " << line;
    }
}

// At mbrola's volume 1.0 the fr1 voice peaks at -0.1 dBFS, where some of its
// diphones saturate and are cut off before the file is resampled (which then
// smooths the cut away, so no sample shows it at full scale). At the volume
// used the loudest sample stays 2 dB below full scale; above -1 dB the
// volume has gone up.
TEST_P(RecordingFile, PeaksStayOneDecibelBelowFullScale) {
    const std::vector<int16_t> samples = Samples();
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 29204) << "-1 dBFS is 29204";
}

INSTANTIATE_TEST_SUITE_P(Recordings, RecordingFile, ::testing::ValuesIn(kRecordings),
                         [](const ::testing::TestParamInfo<Recording>& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace nolt
