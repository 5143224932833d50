/*
 * Decodes video from a file or an in-memory clip into RGBA frames through FFmpeg. A ByteSource
 * feeds the demuxer through read and seek callbacks, the demuxer's packets go to the decoder, and
 * decoded pictures are scaled to the size recorded at opening. Opening has to succeed before
 * frames can be taken; it also settles the frame rate and frame count, sometimes by reading the
 * input through once and rewinding. A failure while opening releases the FFmpeg state and leaves
 * an error text.
 */
#include "platform/video/ffmpeg/ffmpeg_codecs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/video.h"
#include "platform/video/ffmpeg/ffmpeg.h"

namespace engine {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
// Has to be a power of two, because convert rounds up with a bit mask.
constexpr std::size_t kScaledRowAlignment = 64;
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,avi,matroska,webm";
constexpr double kFallbackFrameRate = 30;

// The bytes a demuxer reads, from memory or from an open file; nothing else is reachable.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int readAt(std::int64_t offset, std::uint8_t* to, int size) = 0;
  std::int64_t size = 0;
  std::int64_t position = 0;

  static int read(void* opaque, std::uint8_t* to, int size) {
    auto& self = *static_cast<ByteSource*>(opaque);
    const int n = self.readAt(self.position, to, size);
    // End of data and read errors both end the stream: FFmpeg expects an error code here, not 0.
    if (n <= 0) return AVERROR_EOF;
    self.position += n;
    return n;
  }
  static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
    auto& self = *static_cast<ByteSource*>(opaque);
    // FFmpeg asks for the total size this way; the position must not move.
    if (whence & AVSEEK_SIZE) return self.size;
    whence &= ~AVSEEK_FORCE;
    const std::int64_t base = whence == SEEK_CUR   ? self.position
                              : whence == SEEK_END ? self.size
                                                   : 0;
    if (base + offset < 0) return AVERROR(EINVAL);
    self.position = base + offset;
    return self.position;
  }
};

class ClipSource : public ByteSource {
 public:
  explicit ClipSource(std::shared_ptr<const VideoClip> clip) : clip_(std::move(clip)) {
    size = static_cast<std::int64_t>(clip_->bytes().size());
  }
  int readAt(std::int64_t offset, std::uint8_t* to, int want) override {
    if (offset >= size) return 0;
    // With 40000 bytes, a 32768-byte read at offset 32768 is cut to 7232.
    const auto n = static_cast<int>(std::min<std::int64_t>(want, size - offset));
    std::memcpy(to, clip_->bytes().data() + offset, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::shared_ptr<const VideoClip> clip_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(int fd, std::int64_t length) : fd_(fd) { size = length; }
  ~FileSource() override { ::close(fd_); }
  int readAt(std::int64_t offset, std::uint8_t* to, int want) override {
    ssize_t n;
    do {
      n = ::pread(fd_, to, static_cast<std::size_t>(want), offset);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? 0 : static_cast<int>(n);
  }

 private:
  int fd_;
};

class FfmpegDecoder final : public VideoDecoding {
 public:
  FfmpegDecoder();
  ~FfmpegDecoder() override;
  bool openFile(const std::string& path) override;
  bool openClip(std::shared_ptr<const VideoClip> clip) override;
  bool isOpen() const override;
  void close() override;
  const std::string& error() const override;
  const VideoInfo& info() const override;
  bool nextFrame(std::vector<std::uint8_t>* rgba) override;
  bool rewind() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace

struct FfmpegDecoder::Impl {
  std::unique_ptr<ByteSource> source;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  std::vector<std::uint8_t> scaled;
  bool draining = false;
  VideoInfo info;
  std::string error;

  ~Impl() { close(); }

  // Can run on a half-opened state and more than once, since the pointers are reset and the FFmpeg
  // calls accept null. The order matters: the demuxer goes before its I/O context, and the source
  // after both, because the I/O callbacks point to it. The error text is left alone so that fail
  // can set it first.
  void close() {
    sws_freeContext(scaler);
    scaler = nullptr;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    // FFmpeg may have replaced the buffer we allocated, so the current one is freed through the
    // context.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    source.reset();
    stream = nullptr;
    draining = false;
    info = {};
  }

  bool fail(const std::string& what, int code = 0) {
    error = code ? what + ": " + ffmpegError(code) : what;
    close();
    return false;
  }

  bool open(std::unique_ptr<ByteSource> bytes) {
    close();
    error.clear();
    source = std::move(bytes);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    io = avio_alloc_context(buffer, kIoBufferSize, 0, source.get(), &ByteSource::read, nullptr,
                            &ByteSource::seek);
    format = avformat_alloc_context();
    format->pb = io;
    // Tells FFmpeg that the I/O context is ours, so closing the demuxer leaves it to close().
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* options = nullptr;
    // These lists limit the demuxers FFmpeg may pick and leave it no protocol for opening anything
    // besides our I/O context.
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    const int opened = avformat_open_input(&format, nullptr, nullptr, &options);
    av_dict_free(&options);
    // On failure avformat_open_input has already freed the context and nulled format, so close()
    // does not free it twice.
    if (opened < 0) return fail("not a video we read", opened);
    const int found = avformat_find_stream_info(format, nullptr);
    if (found < 0) return fail("cannot read the video's streams", found);
    return openCodec() && describe();
  }

  bool openCodec() {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec) return fail("no video stream we can decode", index);
    stream = format->streams[index];
    const int w = stream->codecpar->width;
    const int h = stream->codecpar->height;
    if (w <= 0 || h <= 0 || w > kMaxVideoSide || h > kMaxVideoSide)
      return fail("video size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, stream->codecpar);
    decoder->thread_count = 1;
    const int opened = avcodec_open2(decoder, codec, nullptr);
    if (opened < 0) return fail("cannot open the decoder", opened);
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    // Fixes the output size: convert scales to it even if later frames come in another size.
    info.width = w;
    info.height = h;
    return true;
  }

  // Prefers the container's own frame count, then the duration times the frame rate, and counts
  // packets only when that gives nothing. A stream duration of 25600 in units of 1/12800 s is 2 s,
  // which at 30 frames per second makes 60 frames.
  bool describe() {
    const AVRational rate = av_guess_frame_rate(format, stream, nullptr);
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kFallbackFrameRate;
    if (!std::isfinite(info.frameRate) || info.frameRate > 1000)
      info.frameRate = kFallbackFrameRate;
    if (stream->nb_frames > 0) {
      info.frameCount = stream->nb_frames;
      return true;
    }
    double seconds = 0;
    if (stream->duration > 0)
      seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    else if (format->duration > 0)
      seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    info.frameCount = std::llround(seconds * info.frameRate);
    return info.frameCount > 0 || countFrames();
  }

  // Containers without a frame count or duration: count the packets once and start over.
  bool countFrames() {
    long long count = 0;
    while (av_read_frame(format, packet) >= 0) {
      // Counts packets without decoding them, taking each as one frame.
      if (packet->stream_index == stream->index) ++count;
      av_packet_unref(packet);
    }
    info.frameCount = count;
    return rewind() || fail("cannot go back to the start");
  }

  bool rewind() {
    if (!format) return false;
    // The flag asks for a key frame at or before time 0, since decoding cannot start between key
    // frames.
    const int sought = av_seek_frame(format, stream->index, 0, AVSEEK_FLAG_BACKWARD);
    // Drops frames held from the old position and lets a drained decoder take packets again.
    avcodec_flush_buffers(decoder);
    draining = false;
    return sought >= 0;
  }

  // Feeds one more packet of our stream, or starts draining at the end of the input.
  void feed() {
    const int read = av_read_frame(format, packet);
    if (read < 0) {
      // The null packet makes the decoder hand out the frames it still holds; read errors are
      // treated like the end of the input.
      avcodec_send_packet(decoder, nullptr);
      draining = true;
      return;
    }
    // A damaged packet is skipped; the decoder picks up again at the next good one.
    if (packet->stream_index == stream->index) avcodec_send_packet(decoder, packet);
    av_packet_unref(packet);
  }

  // The scaler writes whole blocks of pixels: into rows packed at exactly the picture's width
  // it runs past the end of the last one (a 30-pixel-wide picture overflows its buffer), so it
  // scales into rows of an aligned stride with room after them, and only the pixels are copied.
  void convert(std::vector<std::uint8_t>& rgba) {
    // Reuses the scaler while sizes and pixel format stay the same and builds a new one when a
    // frame differs.
    scaler = sws_getCachedContext(
        scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), info.width,
        info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const std::size_t rowBytes = static_cast<std::size_t>(info.width) * 4;
    rgba.resize(rowBytes * info.height);
    if (!scaler) return;
    // Rounds up to a multiple of 64: a 30-pixel row has 120 bytes and gets a stride of 128.
    const std::size_t stride = (rowBytes + kScaledRowAlignment - 1) & ~(kScaledRowAlignment - 1);
    scaled.resize(stride * info.height + kScaledRowAlignment);
    std::uint8_t* rows[1] = {scaled.data()};
    const int strides[1] = {static_cast<int>(stride)};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rows, strides);
    for (int y = 0; y < info.height; ++y)
      std::memcpy(rgba.data() + rowBytes * y, scaled.data() + stride * y, rowBytes);
  }

  // Takes a frame from the decoder, feeding packets until one comes out. With a null rgba the
  // frame is still consumed, only not converted, which skips it cheaply.
  bool next(std::vector<std::uint8_t>* rgba) {
    if (!decoder) return false;
    while (true) {
      const int got = avcodec_receive_frame(decoder, frame);
      if (got == 0) {
        if (rgba) convert(*rgba);
        av_frame_unref(frame);
        return true;
      }
      // Only a request for more input goes on; once draining there is none left to feed, so the
      // loop ends here.
      if (got != AVERROR(EAGAIN) || draining) return false;
      feed();
    }
  }
};

FfmpegDecoder::FfmpegDecoder() : impl_(std::make_unique<Impl>()) {
  // Broken downloads are expected; our own error line says what matters, FFmpeg's would only
  // flood the console.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
}
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::openFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // Only regular files are taken, since the source needs a known size and reads at an offset.
  if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (fd >= 0) ::close(fd);
    impl_->close();
    impl_->error = "no such video file";
    return false;
  }
  // The source owns the descriptor from here on, so a failed open closes it too.
  return impl_->open(std::make_unique<FileSource>(fd, status.st_size));
}

bool FfmpegDecoder::openClip(std::shared_ptr<const VideoClip> clip) {
  if (!clip) {
    impl_->close();
    impl_->error = "no clip";
    return false;
  }
  return impl_->open(std::make_unique<ClipSource>(std::move(clip)));
}

bool FfmpegDecoder::isOpen() const {
  return impl_->decoder != nullptr;
}
void FfmpegDecoder::close() {
  impl_->close();
}
const std::string& FfmpegDecoder::error() const {
  return impl_->error;
}
const VideoInfo& FfmpegDecoder::info() const {
  return impl_->info;
}
bool FfmpegDecoder::nextFrame(std::vector<std::uint8_t>* rgba) {
  return impl_->next(rgba);
}
bool FfmpegDecoder::rewind() {
  return impl_->rewind();
}

std::unique_ptr<VideoDecoding> makeFfmpegDecoder() {
  return std::make_unique<FfmpegDecoder>();
}

}  // namespace engine
