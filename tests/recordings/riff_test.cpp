// The chunk walker on small hand-built files: it must find the real layout
// and reject each kind of damage below, or the recording tests prove nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "riff.h"

namespace nolt::riff {
namespace {

void Put32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutId(Bytes& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

// A chunk; `pad` adds the pad byte an odd-sized body needs.
Bytes ChunkOf(const char* id, size_t body_size, bool pad = true) {
    Bytes out;
    PutId(out, id);
    Put32(out, static_cast<uint32_t>(body_size));
    out.insert(out.end(), body_size, 0x5A);
    if (pad && body_size % 2 == 1) out.push_back(0);
    return out;
}

// A RIFF file around `chunks`; `size_error` skews the RIFF size field.
Bytes RiffOf(const std::vector<Bytes>& chunks, int size_error = 0, const char* form = "WAVE",
             const char* magic = "RIFF") {
    Bytes body;
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out;
    PutId(out, magic);
    Put32(out, static_cast<uint32_t>(4 + body.size() + size_error));
    PutId(out, form);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::string> IdsOf(const Walk& walk) {
    std::vector<std::string> ids;
    for (const Chunk& c : walk.chunks) ids.push_back(c.id);
    return ids;
}

TEST(RecordingRiffWalker, FindsFmtFactDataAtTheirOffsets) {
    const Walk walk =
        WalkChunks(RiffOf({ChunkOf("fmt ", 18), ChunkOf("fact", 4), ChunkOf("data", 6)}));
    ASSERT_TRUE(walk.ok()) << walk.error;
    EXPECT_EQ(IdsOf(walk), (std::vector<std::string>{"fmt ", "fact", "data"}));
    ASSERT_EQ(walk.chunks.size(), 3u);
    EXPECT_EQ(walk.chunks[1].at, 38u);
    EXPECT_EQ(walk.chunks[2].at, 50u);
    EXPECT_EQ(walk.chunks[2].body(), 58u);
    EXPECT_EQ(walk.chunks[2].size, 6u);
}

TEST(RecordingRiffWalker, StepsOverThePadByteOfAnOddChunk) {
    const Walk walk = WalkChunks(RiffOf({ChunkOf("fmt ", 18), ChunkOf("odd ", 3), ChunkOf("data", 4)}));
    ASSERT_TRUE(walk.ok()) << walk.error;
    EXPECT_EQ(IdsOf(walk), (std::vector<std::string>{"fmt ", "odd ", "data"}));
    ASSERT_EQ(walk.chunks.size(), 3u);
    EXPECT_EQ(walk.chunks[2].at, 38u + 8 + 4);
}

struct Damage {
    const char* what;
    Bytes file;
};

Bytes WithStrayBytes() {
    // The RIFF size counts the stray bytes, so only the walk itself sees them.
    Bytes file = RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 4)}, 4);
    Put32(file, 0);
    return file;
}

Bytes Truncated() {
    // The data chunk promises 8 bytes, 4 are there; the RIFF size is honest.
    Bytes file = RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 8)});
    file.resize(file.size() - 4);
    Bytes size;
    Put32(size, static_cast<uint32_t>(file.size() - 8));
    std::copy(size.begin(), size.end(), file.begin() + 4);
    return file;
}

TEST(RecordingRiffWalker, RejectsEveryDamagedFile) {
    const Damage kDamaged[] = {
        {"RIFX id", RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 4)}, 0, "WAVE", "RIFX")},
        {"not WAVE", RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 4)}, 0, "AVI ")},
        {"RIFF size one too large", RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 4)}, 1)},
        {"RIFF size one too small", RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 4)}, -1)},
        {"data chunk cut short", Truncated()},
        {"bytes after the last chunk", WithStrayBytes()},
        {"odd last chunk without its pad byte", RiffOf({ChunkOf("fmt ", 18), ChunkOf("data", 5, false)})},
        {"nothing but the header", RiffOf({})},
        {"shorter than a header", Bytes{'R', 'I', 'F', 'F', 0, 0}},
    };
    for (const Damage& d : kDamaged) {
        const Walk walk = WalkChunks(d.file);
        EXPECT_FALSE(walk.ok()) << d.what << ": accepted with " << walk.chunks.size() << " chunks";
    }
}

}  // namespace
}  // namespace nolt::riff
