/*
 * Encodes RGBA textures of one fixed size into an MP4 clip held in memory. Construction sets up
 * the muxer, the encoder and the colour conversion; after that each texture is converted, stamped
 * with its frame number and encoded, and the packets are written through callbacks into a growing
 * byte vector. Finishing flushes the encoder, writes the trailer and hands the bytes over, once.
 * The first error text is the shared failure state: once it is set, later frames are refused and
 * no bytes come out.
 */
#include "platform/video/ffmpeg/ffmpeg_codecs.h"

#include <algorithm>
#include <cstring>

#include "platform/video/ffmpeg/ffmpeg.h"

namespace engine {

namespace {
constexpr int kIoBufferSize = 64 * 1024;
constexpr int kKeyFrameInterval = 12;
constexpr int kQuantizer = 3;  // MPEG-4 scale 2 (best) to 31; 3 keeps flat colours clean
class FfmpegEncoder final : public ClipEncoding {
 public:
  FfmpegEncoder(int width, int height, int framesPerSecond);
  ~FfmpegEncoder() override;
  bool ok() const override;
  const std::string& error() const override;
  bool addFrame(const Texture& frame) override;
  std::vector<std::uint8_t> finish() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace

struct FfmpegEncoder::Impl {
  int width;
  int height;
  std::string error;
  std::vector<std::uint8_t> out;
  std::int64_t position = 0;
  std::int64_t frames = 0;
  AVFormatContext* format = nullptr;
  AVCodecContext* encoder = nullptr;
  AVStream* stream = nullptr;
  AVIOContext* io = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* picture = nullptr;
  AVPacket* packet = nullptr;
  bool finished = false;

  // The muxer does not own the custom I/O context, so that is freed separately, with its current
  // buffer, after the muxer.
  ~Impl() {
    sws_freeContext(scaler);
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&encoder);
    if (format) avformat_free_context(format);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  // Keeps the first message; a set message also makes ok() false for good, as nothing clears it.
  bool fail(const std::string& what, int code = 0) {
    if (error.empty()) error = code ? what + ": " + ffmpegError(code) : what;
    return false;
  }

  // Writes at the current position, which the muxer may have moved back to patch earlier data: 8
  // bytes at position 40 of a 1000-byte clip replace bytes 40 to 47 and leave the size at 1000.
  static int write(void* opaque, std::uint8_t* data, int size) {
    auto& self = *static_cast<Impl*>(opaque);
    const auto end = static_cast<std::size_t>(self.position) + static_cast<std::size_t>(size);
    if (end > self.out.size()) self.out.resize(end);
    std::memcpy(self.out.data() + self.position, data, static_cast<std::size_t>(size));
    self.position = static_cast<std::int64_t>(end);
    return size;
  }

  static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
    auto& self = *static_cast<Impl*>(opaque);
    const auto size = static_cast<std::int64_t>(self.out.size());
    if (whence & AVSEEK_SIZE) return size;
    const std::int64_t base = (whence & 3) == SEEK_CUR   ? self.position
                              : (whence & 3) == SEEK_END ? size
                                                         : 0;
    // A position past the end is allowed; the next write grows the vector and fills the gap with
    // zeros.
    if (base + offset < 0) return AVERROR(EINVAL);
    self.position = base + offset;
    return self.position;
  }

  bool openEncoder(int fps) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return fail("no MPEG-4 encoder in this FFmpeg");
    encoder = avcodec_alloc_context3(codec);
    encoder->width = width;
    encoder->height = height;
    // One tick is one frame, so a frame's number serves as its timestamp.
    encoder->time_base = {1, fps};
    encoder->framerate = {fps, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = kKeyFrameInterval;
    encoder->max_b_frames = 0;
    encoder->thread_count = 1;
    // With QSCALE the fixed quality below governs the encoding rather than a bit rate.
    encoder->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    encoder->global_quality = FF_QP2LAMBDA * kQuantizer;
    // MP4 keeps the codec headers in the container; reading the flag needs format, so openOutput
    // has to run first.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int opened = avcodec_open2(encoder, codec, nullptr);
    if (opened < 0) return fail("cannot open the encoder", opened);
    stream = avformat_new_stream(format, nullptr);
    if (!stream) return fail("cannot add a stream");
    stream->time_base = encoder->time_base;
    const int copied = avcodec_parameters_from_context(stream->codecpar, encoder);
    return copied >= 0 || fail("cannot describe the stream", copied);
  }

  bool openOutput() {
    const int made = avformat_alloc_output_context2(&format, nullptr, "mp4", nullptr);
    if (made < 0 || !format) return fail("no MP4 writer in this FFmpeg", made);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    // The callbacks get this pointer, so the Impl must stay at its address while io exists.
    io = avio_alloc_context(buffer, kIoBufferSize, 1, this, nullptr, &Impl::write, &Impl::seek);
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
    return true;
  }

  bool start(int fps) {
    // YUV420P halves the colour planes both ways, hence even sides: 640 by 360 has colour planes
    // of 320 by 180.
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || width > kMaxVideoSide ||
        height > kMaxVideoSide || fps <= 0 || fps > 240)
      return fail("clip size and rate must be even, positive and at most 4096 pixels, 240 fps");
    if (!openOutput() || !openEncoder(fps)) return false;
    // Has to come before any packet; it may also change the stream's time base, which is why
    // encode rescales timestamps.
    const int header = avformat_write_header(format, nullptr);
    if (header < 0) return fail("cannot start the clip", header);
    scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
    picture = av_frame_alloc();
    packet = av_packet_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    const int got = av_frame_get_buffer(picture, 0);
    return (scaler && got >= 0) || fail("cannot allocate frames", got);
  }

  // Sends one picture (or the end, with null) and writes every packet the encoder gives back.
  bool encode(AVFrame* frame) {
    const int sent = avcodec_send_frame(encoder, frame);
    if (sent < 0) return fail("cannot encode a frame", sent);
    while (true) {
      const int got = avcodec_receive_packet(encoder, packet);
      // EAGAIN means the encoder wants another frame first, and the end code that flushing is
      // complete; neither is a failure.
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
      if (got < 0) return fail("cannot encode a frame", got);
      // Without a duration the MP4 edit list ends before the last frame, and readers drop it.
      packet->duration = 1;
      // If the stream ticks at 1/15360 s and the encoder at 1/30 s, frame 3 gets timestamp 1536
      // and duration 512.
      av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
      packet->stream_index = stream->index;
      const int written = av_interleaved_write_frame(format, packet);
      if (written < 0) return fail("cannot write a frame", written);
    }
  }
};

FfmpegEncoder::FfmpegEncoder(int width, int height, int framesPerSecond)
    : impl_(std::make_unique<Impl>()) {
  impl_->width = width;
  impl_->height = height;
  impl_->start(framesPerSecond);
}

FfmpegEncoder::~FfmpegEncoder() = default;

bool FfmpegEncoder::ok() const {
  return impl_->error.empty();
}
const std::string& FfmpegEncoder::error() const {
  return impl_->error;
}

bool FfmpegEncoder::addFrame(const Texture& frame) {
  Impl& d = *impl_;
  if (!ok() || d.finished) return false;
  if (frame.width() != d.width || frame.height() != d.height)
    return d.fail("frame size differs from the clip's");
  // The encoder may still refer to the last picture's buffer; if so, this gives us a copy to
  // overwrite.
  const int writable = av_frame_make_writable(d.picture);
  if (writable < 0) return d.fail("cannot reuse the frame", writable);
  const std::uint8_t* rows[1] = {frame.pixels().data()};
  // Rows are read as tightly packed, 4 bytes a pixel.
  const int strides[1] = {d.width * 4};
  sws_scale(d.scaler, rows, strides, 0, d.height, d.picture->data, d.picture->linesize);
  d.picture->pts = d.frames++;
  return d.encode(d.picture);
}

std::vector<std::uint8_t> FfmpegEncoder::finish() {
  Impl& d = *impl_;
  if (!ok() || d.finished) return {};
  d.finished = true;
  if (d.frames == 0) {
    d.fail("a clip needs at least one frame");
    return {};
  }
  if (!d.encode(nullptr)) return {};
  const int trailer = av_write_trailer(d.format);
  if (trailer < 0) {
    d.fail("cannot end the clip", trailer);
    return {};
  }
  // Bytes still in the I/O buffer reach the vector here, so this has to precede the move.
  avio_flush(d.io);
  return std::move(d.out);
}

std::unique_ptr<ClipEncoding> makeFfmpegEncoder(int width, int height, int framesPerSecond) {
  return std::make_unique<FfmpegEncoder>(width, height, framesPerSecond);
}

}  // namespace engine
