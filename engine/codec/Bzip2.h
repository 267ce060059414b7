#pragma once
// One standard bzip2 stream ("BZh" + blocks + end-of-stream mark, what the `bzip2` command
// writes and reads), compressed and decompressed with libbz2. Decompression stops at a size
// cap so a hostile or damaged stream cannot make us allocate without bound.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/codec/Bytes.h"

namespace engine {

inline constexpr size_t kBzip2DefaultMaxSize = size_t{64} << 20;  // 64 MiB

// Compresses with 900 kB blocks (the `bzip2` command's default).
Bytes Bzip2Compress(const Bytes& data);

// The decompressed bytes; nullopt (with a reason in `error` when given) for a damaged or
// truncated stream, bytes after the end of the stream, or output beyond `maxSize`.
std::optional<Bytes> Bzip2Decompress(const Bytes& stream, size_t maxSize = kBzip2DefaultMaxSize,
                                     std::string* error = nullptr);

}  // namespace engine
