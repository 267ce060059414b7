/*
 * Runs libbz2's streaming calls over whole buffers in memory. Compression starts with room for the
 * worst case and repeats the finishing call until the end mark is written. Decompression grows its
 * output in steps of up to 64 KiB, and its loop leaves with a reason string or none, so the stream
 * is released in one place before the result is reported.
 */
#include "engine/codec/Bzip2.h"

#include <bzlib.h>

#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr size_t kChunk = 64 * 1024;

std::optional<Bytes> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

Bytes Bzip2Compress(const Bytes& data) {
    bz_stream s{};
    if (BZ2_bzCompressInit(&s, 9, 0, 0) != BZ_OK) std::abort();  // only fails out of memory
    // Worst case from the libbz2 manual: 1% larger plus 600 bytes.
    Bytes out(data.size() + data.size() / 100 + 600);
    s.next_in = const_cast<char*>(reinterpret_cast<const char*>(data.data()));
    s.avail_in = static_cast<unsigned>(data.size());
    size_t produced = 0;
    int rc;
    do {
        if (produced == out.size()) out.resize(out.size() + kChunk);
        s.next_out = reinterpret_cast<char*>(out.data() + produced);
        s.avail_out = static_cast<unsigned>(out.size() - produced);
        rc = BZ2_bzCompress(&s, BZ_FINISH);
        produced = out.size() - s.avail_out;
    } while (rc == BZ_FINISH_OK);
    BZ2_bzCompressEnd(&s);
    if (rc != BZ_STREAM_END) std::abort();
    out.resize(produced);
    return out;
}

std::optional<Bytes> Bzip2Decompress(const Bytes& stream, size_t maxSize, std::string* error) {
    // avail_in is an unsigned int, so a larger size would be cut short by the cast below.
    if (stream.size() > std::numeric_limits<unsigned>::max())
        return Fail(error, "bzip2: input too large");
    bz_stream s{};
    if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return Fail(error, "bzip2: out of memory");
    s.next_in = const_cast<char*>(reinterpret_cast<const char*>(stream.data()));
    s.avail_in = static_cast<unsigned>(stream.size());
    Bytes out;
    const char* why = nullptr;
    for (;;) {
        // The buffer may grow one byte past the limit, which tells a stream of exactly maxSize
        // bytes from a longer one: with a limit of 10, reaching 11 is the error.
        if (out.size() >= maxSize + 1) {
            why = "bzip2: decompressed size over the limit";
            break;
        }
        size_t start = out.size();
        size_t room = std::min(kChunk, maxSize + 1 - start);
        out.resize(start + room);
        s.next_out = reinterpret_cast<char*>(out.data() + start);
        s.avail_out = static_cast<unsigned>(room);
        int rc = BZ2_bzDecompress(&s);
        // avail_out is the room left unused, so this trims the buffer to the bytes really
        // produced, and the next round continues from there.
        out.resize(start + room - s.avail_out);
        if (rc == BZ_STREAM_END) {
            if (out.size() > maxSize)
                why = "bzip2: decompressed size over the limit";
            else if (s.avail_in != 0)
                why = "bzip2: data after the end of the stream";
            break;
        }
        if (rc != BZ_OK) {
            why = rc == BZ_DATA_ERROR_MAGIC ? "bzip2: not a bzip2 stream"
                  : rc == BZ_MEM_ERROR      ? "bzip2: out of memory"
                                            : "bzip2: damaged stream";
            break;
        }
        // With room left and no input, the decoder is waiting for data that will not come. If the
        // room is full instead, more output may be pending, so the loop goes on.
        if (s.avail_in == 0 && s.avail_out != 0) {
            why = "bzip2: stream ends early";
            break;
        }
    }
    BZ2_bzDecompressEnd(&s);
    if (why) return Fail(error, why);
    return out;
}

}  // namespace engine
