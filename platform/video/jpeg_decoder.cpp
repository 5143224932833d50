#include <csetjmp>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/video/image_decoders.h"

namespace engine {

namespace {

// The decoder's own working memory (coefficient buffers of a progressive picture) on top of the
// pixels; past it the decode fails instead of growing.
constexpr long kMaxDecoderMemory = 96L * 1024 * 1024;
// A progressive picture is decoded once per scan; a hostile one with thousands of tiny scans
// would take minutes, so a picture with more is refused.
constexpr int kMaxScans = 256;

struct JpegReader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  char message[JMSG_LENGTH_MAX] = {};
};

JpegReader& readerOf(j_common_ptr info) {
  return *static_cast<JpegReader*>(info->client_data);
}

[[noreturn]] void stopDecoding(j_common_ptr info) {
  JpegReader& reader = readerOf(info);
  info->err->format_message(info, reader.message);
  std::longjmp(reader.failed, 1);
}

// Warnings (a damaged stream the library can step over) go unsaid: nobody reads stderr here.
void ignoreMessage(j_common_ptr /*info*/, int /*level*/) {}

void limitScans(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    JpegReader& reader = readerOf(info);
    std::snprintf(reader.message, sizeof reader.message, "more than %d scans", kMaxScans);
    std::longjmp(reader.failed, 1);
  }
}

void prepare(JpegReader& reader, std::span<const std::uint8_t> encoded) {
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = stopDecoding;
  reader.errors.emit_message = ignoreMessage;
  reader.info.client_data = &reader;
  jpeg_create_decompress(&reader.info);
  reader.info.mem->max_memory_to_use = kMaxDecoderMemory;
  reader.progress.progress_monitor = limitScans;
  reader.info.progress = &reader.progress;
  jpeg_mem_src(&reader.info, encoded.data(), static_cast<unsigned long>(encoded.size()));
}

enum class Decoding { Done, Broken, TooLarge };

// Fills `image`. No object with a destructor may live between the setjmp and the end, not even
// a string for the reason: the error path jumps over them (and the compiler rightly warns that
// such locals may be clobbered), so the caller words the reason.
Decoding decodeInto(JpegReader& reader, DecodedImage& image) {
  if (setjmp(reader.failed) != 0) return Decoding::Broken;
  jpeg_read_header(&reader.info, TRUE);
  if (!withinImageCaps(reader.info.image_width, reader.info.image_height))
    return Decoding::TooLarge;
  reader.info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&reader.info);
  image.width = static_cast<int>(reader.info.output_width);
  image.height = static_cast<int>(reader.info.output_height);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(stride * static_cast<std::size_t>(image.height));
  while (reader.info.output_scanline < reader.info.output_height) {
    JSAMPROW row = image.rgba.data() + stride * reader.info.output_scanline;
    jpeg_read_scanlines(&reader.info, &row, 1);
  }
  jpeg_finish_decompress(&reader.info);
  return Decoding::Done;
}

}  // namespace

std::optional<DecodedImage> decodeJpegImage(std::span<const std::uint8_t> encoded,
                                            std::string& why) {
  JpegReader reader;
  DecodedImage image;
  prepare(reader, encoded);
  const Decoding outcome = decodeInto(reader, image);
  if (outcome == Decoding::Broken) why = std::string("image does not decode: ") + reader.message;
  if (outcome == Decoding::TooLarge)
    why = tooLargeReason(reader.info.image_width, reader.info.image_height);
  jpeg_destroy_decompress(&reader.info);
  if (outcome != Decoding::Done) return std::nullopt;
  return image;
}

}  // namespace engine
