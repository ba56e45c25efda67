// A strict walk over a RIFF file's chunks, for the recording tests: every
// chunk must lie inside the file, odd-sized ones followed by their pad byte,
// and the last one must end exactly where the file and the RIFF size end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nolt::riff {

using Bytes = std::vector<uint8_t>;

inline uint32_t Le16(const Bytes& b, size_t at) {
    return static_cast<uint32_t>(b.at(at) | b.at(at + 1) << 8);
}

inline uint32_t Le32(const Bytes& b, size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

struct Chunk {
    std::string id;
    size_t at;      // offset of the chunk's id
    uint32_t size;  // body size, pad byte not counted
    size_t body() const { return at + 8; }
};

struct Walk {
    std::vector<Chunk> chunks;
    std::string error;  // empty when the file is well formed
    bool ok() const { return error.empty(); }
};

inline Walk WalkChunks(const Bytes& file) {
    Walk walk;
    auto id_at = [&](size_t at) { return std::string(file.begin() + at, file.begin() + at + 4); };
    if (file.size() < 12) {
        walk.error = "shorter than a RIFF header";
        return walk;
    }
    if (id_at(0) != "RIFF") walk.error = "no RIFF id";
    else if (Le32(file, 4) != file.size() - 8) walk.error = "RIFF size is not the file size - 8";
    else if (id_at(8) != "WAVE") walk.error = "not a WAVE form";
    size_t at = 12;
    while (walk.ok() && at < file.size()) {
        if (file.size() - at < 8) {
            walk.error = "stray bytes after the last chunk";
            break;
        }
        Chunk chunk{id_at(at), at, Le32(file, at + 4)};
        const size_t padded = size_t{chunk.size} + (chunk.size & 1);
        if (padded > file.size() - chunk.body()) {
            walk.error = "chunk '" + chunk.id + "' runs past the end of the file";
            break;
        }
        at = chunk.body() + padded;
        walk.chunks.push_back(std::move(chunk));
    }
    if (walk.ok() && walk.chunks.empty()) walk.error = "no chunks";
    return walk;
}

}  // namespace nolt::riff
