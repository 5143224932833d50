#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoClip;
class VideoDecoding;

struct VideoInfo {
  int width = 0;
  int height = 0;
  double frameRate = 0;
  long long frameCount = 0;
};

// Reads the video stream of a local file or an in-memory clip and hands out its frames as RGBA,
// one after the other. Only MP4/MOV, AVI and Matroska/WebM are opened, and nothing but the bytes
// given is ever read: a downloaded file cannot make FFmpeg open other files or addresses.
class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  bool openFile(const std::string& path);
  bool openClip(std::shared_ptr<const VideoClip> clip);
  bool isOpen() const;
  void close();
  // Why the last open or read failed.
  const std::string& error() const;
  const VideoInfo& info() const;

  // Decodes the next frame; with `rgba` it is converted to width * height * 4 bytes there,
  // without it is only skipped. False at the end of the stream (after draining the decoder).
  bool nextFrame(std::vector<std::uint8_t>* rgba);
  // Back before the first frame.
  bool rewind();

 private:
  bool ready();
  std::unique_ptr<VideoDecoding> decoding_;
  std::string missing_;
};

}  // namespace engine
