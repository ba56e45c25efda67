// Lays out one recording: a short lead-in silence, then each sentence's
// speech followed by a writing pause, filled to an exact sample count, and
// writes it as a 16-bit mono 11025 Hz PCM WAV with an 18-byte fmt chunk,
// optionally a fact chunk, and the data chunk last.
//
//   assemble_wav [--fact] SAMPLES OUT.wav PART.raw...
//
// Each PART is raw signed 16-bit little-endian mono 11025 Hz speech, one
// sentence. Fails, writing nothing, when the speech does not fit (speech is
// never cut, only pauses stretch) or when a part clips.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kRate = 11025;
constexpr int64_t kLeadIn = kRate / 2;  // 0.5 s before the first sentence
constexpr int64_t kMinPause = 2 * kRate;
// Trimming: what espeak-ng leaves around a sentence is near-zero noise from
// resampling; anything louder is speech. A margin keeps soft onsets whole.
constexpr int kSilence = 100;
constexpr int64_t kMargin = kRate / 100;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "assemble_wav: %s\n", message.c_str());
    std::exit(1);
}

double Seconds(int64_t samples) { return static_cast<double>(samples) / kRate; }

std::vector<int16_t> ReadPart(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + path);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() % 2 != 0) Fail(std::string(path) + ": odd byte count, not 16-bit samples");
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto lo = static_cast<uint8_t>(bytes[2 * i]);
        const auto hi = static_cast<uint8_t>(bytes[2 * i + 1]);
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        // A sample at full scale is a wave cut off there: lower the volume.
        if (samples[i] == INT16_MAX || samples[i] == INT16_MIN)
            Fail(std::string(path) + ": clips at sample " + std::to_string(i));
    }
    return samples;
}

std::vector<int16_t> TrimSilence(const std::vector<int16_t>& samples, const char* path) {
    auto loud = [](int16_t s) { return std::abs(static_cast<int>(s)) > kSilence; };
    int64_t first = -1, last = -1;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (loud(samples[i])) {
            if (first < 0) first = static_cast<int64_t>(i);
            last = static_cast<int64_t>(i);
        }
    }
    if (first < 0) Fail(std::string(path) + ": no speech in it");
    const int64_t begin = std::max<int64_t>(0, first - kMargin);
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(samples.size()), last + 1 + kMargin);
    return {samples.begin() + begin, samples.begin() + end};
}

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    const bool fact = arg < argc && std::strcmp(argv[arg], "--fact") == 0;
    if (fact) ++arg;
    if (argc - arg < 3) {
        std::fprintf(stderr, "usage: assemble_wav [--fact] SAMPLES OUT.wav PART.raw...\n");
        return 2;
    }
    char* endp = nullptr;
    errno = 0;
    const long long total = std::strtoll(argv[arg], &endp, 10);
    if (errno != 0 || *endp != '\0' || total <= 0 || total > 0x7FFFFFF0LL / 2)
        Fail(std::string("bad sample count ") + argv[arg]);
    const char* out_path = argv[arg + 1];

    std::vector<std::vector<int16_t>> parts;
    int64_t speech = 0;
    for (int i = arg + 2; i < argc; ++i) {
        parts.push_back(TrimSilence(ReadPart(argv[i]), argv[i]));
        speech += static_cast<int64_t>(parts.back().size());
    }
    const auto count = static_cast<int64_t>(parts.size());
    const int64_t spare = total - kLeadIn - speech - count * kMinPause;
    if (spare < 0) {
        std::fprintf(stderr,
                     "assemble_wav: speech does not fit: %.2f s of speech + %.2f s of lead-in and "
                     "minimum pauses is %.2f s longer than %.2f s; read faster or shorten the "
                     "sentences\n",
                     Seconds(speech), Seconds(kLeadIn + count * kMinPause), Seconds(-spare),
                     Seconds(total));
        return 1;
    }

    // Longer sentences take longer to write down: the time left over goes to
    // the pauses in proportion to the speech before them; the rounding
    // remainder (fewer samples than parts) goes one sample each from the start.
    std::vector<int64_t> pauses(parts.size());
    int64_t given = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        pauses[i] = spare * static_cast<int64_t>(parts[i].size()) / speech;
        given += pauses[i];
    }
    for (int64_t i = 0; i < spare - given; ++i) pauses[static_cast<size_t>(i)] += 1;
    for (auto& p : pauses) p += kMinPause;

    std::vector<int16_t> samples(static_cast<size_t>(kLeadIn), 0);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::printf("  sentence %2zu: speech %6.2f s, pause %5.2f s\n", i + 1,
                    Seconds(static_cast<int64_t>(parts[i].size())), Seconds(pauses[i]));
        samples.insert(samples.end(), parts[i].begin(), parts[i].end());
        samples.insert(samples.end(), static_cast<size_t>(pauses[i]), 0);
    }
    if (static_cast<long long>(samples.size()) != total) Fail("internal error: layout does not add up");

    const auto data_bytes = static_cast<uint32_t>(2 * samples.size());
    const uint32_t fact_chunk = fact ? 12 : 0;
    std::string wav;
    wav += "RIFF";
    Put32(wav, 4 + (8 + 18) + fact_chunk + 8 + data_bytes);
    wav += "WAVE";
    wav += "fmt ";
    Put32(wav, 18);
    Put16(wav, 1);          // PCM
    Put16(wav, 1);          // mono
    Put32(wav, kRate);
    Put32(wav, kRate * 2);  // bytes per second
    Put16(wav, 2);          // block align
    Put16(wav, 16);         // bits per sample
    Put16(wav, 0);          // no extra format bytes
    if (fact) {
        wav += "fact";
        Put32(wav, 4);
        Put32(wav, static_cast<uint32_t>(samples.size()));
    }
    wav += "data";
    Put32(wav, data_bytes);
    for (int16_t s : samples) Put16(wav, static_cast<uint16_t>(s));

    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    out.close();
    if (!out) Fail(std::string("cannot write ") + out_path);
    std::printf("  %lld samples (%.3f s), %zu bytes; speech %.2f s, lead-in %.2f s\n", total,
                Seconds(total), wav.size(), Seconds(speech), Seconds(kLeadIn));
    return 0;
}
