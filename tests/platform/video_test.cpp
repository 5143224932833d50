/*
 * Writes small clips, decodes them again and plays them through the playback state machine. Each
 * frame of the shared clip carries its index in its colour, so a test can tell from the pixels
 * alone which picture it got, in the decoder as well as on the playback's texture. Playback moves
 * only when advance is called, so the tests drive it in steps of a sixtieth of a second and need
 * no waiting. Its events are counted by the fixture, which shows when they are raised and how
 * often.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/log.h"
#include "engine/video.h"
#include "platform/video/clip_writer.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_playback.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 15 frames at 10 a second make a clip of 1.5 seconds, the length the playback tests count with.
constexpr int kFrames = 15;
constexpr int kRate = 10;

// Frame i is a flat colour whose red channel says i, so a decoded picture tells its index.
void paint(int index, Texture& canvas) {
  for (std::size_t p = 0; p < canvas.pixels().size(); p += 4) {
    // The highest value is 14 * 16 = 224, which fits a byte. Steps of 16 leave room for
    // compression to shift a colour by up to 7 without changing the index read back.
    canvas.pixels()[p] = static_cast<std::uint8_t>(index * 16);
    canvas.pixels()[p + 1] = 100;
    canvas.pixels()[p + 2] = 200;
    canvas.pixels()[p + 3] = 255;
  }
}

int indexShown(const std::vector<std::uint8_t>& rgba) {
  // Takes the red byte of a pixel near the middle of the buffer; the mask moves the offset down to
  // the start of a pixel of four bytes. Rounding absorbs the loss: 115 / 16 = 7.19 still reads as
  // 7.
  return static_cast<int>(std::lround(rgba.at(rgba.size() / 2 & ~std::size_t{3}) / 16.0));
}

std::shared_ptr<VideoClip> testClip() {
  // Encoded once and then shared by all tests in the process, so nobody may change it.
  static auto clip = VideoClip::generate("test-clip", 32, 24, kRate, kFrames, paint);
  return clip;
}

fs::path writeTemp(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // The random prefix keeps test runs at the same time from writing to one file. The caller
  // removes the file.
  const fs::path path = fs::temp_directory_path() / (std::to_string(std::random_device{}()) + name);
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before the path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(ClipWriterTest, SameFramesGiveSameBytesAndBadSizesAreRefused) {
  ASSERT_TRUE(testClip());
  EXPECT_EQ(VideoClip::generate("again", 32, 24, kRate, kFrames, paint)->bytes(),
            testClip()->bytes());
  // An odd width is refused in the constructor and shows in ok().
  ClipWriter odd(31, 24, kRate);
  EXPECT_FALSE(odd.ok());
  ClipWriter writer(32, 24, kRate);
  // A frame of another size is turned away and not counted, so finishing afterwards gives no clip,
  // just as with no frames at all.
  EXPECT_FALSE(writer.addFrame(Texture(16, 16)));
  EXPECT_TRUE(writer.finish().empty());
  EXPECT_TRUE(ClipWriter(32, 24, kRate).finish().empty());  // no frames, no clip
}

TEST(VideoDecoderTest, ReadsEveryFrameInOrderFromClipOrFileAndRewinds) {
  const fs::path file = writeTemp("clip.mp4", testClip()->bytes());
  // Both sources must behave the same, from the reported format to the rewind.
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "file" : "clip");
    VideoDecoder decoder;
    ASSERT_TRUE(fromFile ? decoder.openFile(file) : decoder.openClip(testClip()))
        << decoder.error();
    EXPECT_EQ(decoder.info().width, 32);
    EXPECT_EQ(decoder.info().height, 24);
    EXPECT_DOUBLE_EQ(decoder.info().frameRate, kRate);
    EXPECT_EQ(decoder.info().frameCount, kFrames);
    std::vector<std::uint8_t> rgba;
    int count = 0;
    while (decoder.nextFrame(&rgba)) EXPECT_EQ(indexShown(rgba), count++);
    EXPECT_EQ(count, kFrames);  // the last frames come out of the drained decoder
    // Rewinding comes after the end was reached, so it must also bring a drained decoder back to
    // work.
    ASSERT_TRUE(decoder.rewind());
    ASSERT_TRUE(decoder.nextFrame(&rgba));
    EXPECT_EQ(indexShown(rgba), 0);
  }
  fs::remove(file);
}

// Widths whose rows are not a whole number of the scaler's blocks (it overran a buffer packed
// at the picture's width for these): every row still arrives whole and in its place.
TEST(VideoDecoderTest, PicturesOfAnyWidthArriveRowByRow) {
  // Packed rows of these widths are 120, 248 and 1272 bytes long. The widths are even because the
  // writer refuses odd ones.
  for (const int width : {30, 62, 318}) {
    SCOPED_TRACE(width);
    constexpr int kHeight = 16;
    // Left half dark, right half light, so a row copied at the wrong stride shows.
    const auto clip = VideoClip::generate("halves", width, kHeight, kRate, 1, [](int, Texture& t) {
      for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
          const auto value = static_cast<std::uint8_t>(x < t.width() / 2 ? 30 : 220);
          auto* pixel = &t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4];
          pixel[0] = pixel[1] = pixel[2] = value;
          pixel[3] = 255;
        }
    });
    ASSERT_TRUE(clip);
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.openClip(clip)) << decoder.error();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(decoder.nextFrame(&rgba));
    // The result has no padding between rows, which the row offsets below rely on.
    ASSERT_EQ(rgba.size(), static_cast<std::size_t>(width) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * width * 4;
      // The second pixel from each side is read. The limits of 90 and 160 lie far from the painted
      // 30 and 220, so compression cannot cross them, while a wrong stride would shift the edge
      // further with every row.
      EXPECT_LT(rgba[row + 4], 90) << "row " << y << " starts dark";
      EXPECT_GT(rgba[row + (width - 2) * 4], 160) << "row " << y << " ends light";
    }
  }
}

TEST(VideoDecoderTest, RefusesWhatIsNotAVideoOrPointsElsewhere) {
  const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n";
  // Nothing at all, 5000 equal bytes, a text playlist that names another file, and a real clip cut
  // off after 200 bytes.
  const std::vector<std::vector<std::uint8_t>> inputs = {
      {},
      std::vector<std::uint8_t>(5000, 0x42),
      std::vector<std::uint8_t>(playlist.begin(), playlist.end()),
      std::vector<std::uint8_t>(testClip()->bytes().begin(), testClip()->bytes().begin() + 200)};
  for (const auto& bytes : inputs) {
    const fs::path file = writeTemp("bad.mp4", bytes);
    VideoDecoder decoder;
    EXPECT_FALSE(decoder.openFile(file));
    EXPECT_FALSE(decoder.error().empty());
    // Without an open video the call must fail before it touches the output, here a null pointer.
    EXPECT_FALSE(decoder.nextFrame(nullptr));
    fs::remove(file);
  }
  VideoDecoder decoder;
  EXPECT_FALSE(decoder.openFile("/no/such/video.mp4"));
  // A folder exists but cannot be read as a video.
  EXPECT_FALSE(decoder.openFile("/tmp"));
}

class VideoPlaybackTest : public ::testing::Test {
 protected:
  VideoPlaybackTest() {
    playback_.setClip(testClip());
    // The order is prepared, ended, error.
    playback_.setEvents({[this] { ++prepared_; }, [this] { ++ended_; },
                         [this](const std::string& why) { errors_.push_back(why); }});
  }
  void runSeconds(double seconds) {
    // Rounded and not cut off, so a product just below a whole number does not lose a step; 0.75
    // seconds are 45 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
      playback_.advance(1.0 / 60);
  }
  int shownIndex() { return indexShown(playback_.targetTexture()->pixels()); }

  VideoPlayback playback_;
  int prepared_ = 0;
  int ended_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(VideoPlaybackTest, PreparesOnALaterFrameThenPlaysToTheEndOnce) {
  playback_.prepare();
  // Asking to prepare only notes the wish; the clip is opened by the next advance, and until then
  // the frame count is 0.
  EXPECT_FALSE(playback_.isPrepared());
  EXPECT_EQ(playback_.frameCount(), 0);
  playback_.advance(1.0 / 60);
  ASSERT_TRUE(playback_.isPrepared());
  EXPECT_EQ(prepared_, 1);
  EXPECT_EQ(playback_.frameCount(), kFrames);
  EXPECT_DOUBLE_EQ(playback_.length(), 1.5);
  // No picture has been shown yet.
  EXPECT_EQ(playback_.frame(), -1);

  playback_.play();
  EXPECT_EQ(playback_.frame(), 0);
  EXPECT_EQ(playback_.targetTexture()->width(), 32);
  runSeconds(0.75);
  EXPECT_NEAR(playback_.time(), 0.75, 1e-9);
  // 0.75 seconds at 10 frames a second is 7.5, and the frame that has begun is number 7.
  EXPECT_EQ(playback_.frame(), 7);
  EXPECT_EQ(shownIndex(), 7);
  // Runs well past the end: the time stops at the length, the last picture stays up and the end
  // event comes once.
  runSeconds(2);
  EXPECT_FALSE(playback_.isPlaying());
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(playback_.frame(), kFrames - 1);
  EXPECT_EQ(shownIndex(), kFrames - 1);
  EXPECT_DOUBLE_EQ(playback_.time(), 1.5);

  playback_.play();  // after the end: from the start again
  EXPECT_EQ(playback_.frame(), 0);
  EXPECT_EQ(shownIndex(), 0);
}

TEST_F(VideoPlaybackTest, LoopingWrapsAndRaisesTheEndEventOnEveryWrap) {
  playback_.looping = true;
  playback_.play();  // prepares first, then plays by itself
  playback_.advance(1.0 / 60);
  ASSERT_TRUE(playback_.isPlaying());
  EXPECT_EQ(prepared_, 1);
  // The step that prepared the clip used up no playing time, so 2.0 seconds wrap once at 1.5 and
  // leave 0.5, which is frame 5.
  runSeconds(2.0);
  EXPECT_TRUE(playback_.isPlaying());
  EXPECT_EQ(ended_, 1);
  EXPECT_NEAR(playback_.time(), 0.5, 1e-6);
  EXPECT_EQ(shownIndex(), 5);
  // At 3.5 seconds in all, the second wrap at 3.0 has passed.
  runSeconds(1.5);
  EXPECT_EQ(ended_, 2);
}

TEST_F(VideoPlaybackTest, StopAndPrepareFromTheEndEventPlaysAgainFromTheStart) {
  // The handlers call back into the playback while it is raising their event, so its state must
  // already be consistent at that point.
  playback_.setEvents({[this] {
                         ++prepared_;
                         playback_.play();
                       },
                       [this] {
                         ++ended_;
                         playback_.stop();
                         playback_.prepare();
                       },
                       {}});
  playback_.prepare();
  // 96 steps: one prepares, about 90 play the clip to its end, and the few left over prepare it
  // again and start the second round. Hence the small time and frame expected below.
  runSeconds(1.6);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(prepared_, 2);
  EXPECT_TRUE(playback_.isPlaying());
  EXPECT_LT(playback_.time(), 0.2);
  EXPECT_LE(playback_.frame(), 1);
}

TEST_F(VideoPlaybackTest, UnreadableSourceRaisesTheErrorEventAndLogs) {
  LogCapture log;
  // The file takes the place of the clip set by the fixture.
  playback_.setFile("/no/such/promo.mp4");
  playback_.play();
  playback_.advance(1.0 / 60);
  EXPECT_FALSE(playback_.isPrepared());
  EXPECT_FALSE(playback_.isPlaying());
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(log.contains("VideoPlayer: cannot play \"/no/such/promo.mp4\""));
  // A failed source is not tried again by itself, or the error would be raised on each step.
  playback_.advance(1.0 / 60);
  EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
}  // namespace engine
