// ofx-host's own parts in process: property sets as a plug-in sees them, the
// kinds of effect handles, the messages, the numbered patterns, the options
// and the images' maps.
#include "tools/ofx-host/EffectHandles.h"
#include "tools/ofx-host/FramePatterns.h"
#include "tools/ofx-host/FrameRate.h"
#include "tools/ofx-host/HostEffect.h"
#include "tools/ofx-host/HostOptions.h"
#include "tools/ofx-host/HostPropertySet.h"
#include "tools/ofx-host/ImageBuffer.h"
#include "tools/ofx-host/ImageEffectSuite.h"
#include "tools/ofx-host/OtherSuites.h"
#include "tools/ofx-host/ParamListing.h"
#include "tools/ofx-host/PropertySuite.h"

#include "hostapi/ofx/OfxNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Pentimor::HostSupport;

namespace {

using namespace Pentimor::OfxTestHost;

TEST(HostProperties, AnswerUnknownNamesWrongTypesAndBadIndicesWithTheStandardStatuses)
{
    // "Fixed" holds two ints, 1 and 2. "Grows" starts with no values, and the lines below show it
    // can grow.
    HostPropertySet set;
    set.declareInt("Fixed", {1, 2});
    set.declareString("Grows", {}, false);
    // The suite is the C function table a plug-in calls, and handle() is the opaque handle it
    // passes back.
    const OfxPropertySuiteV1& suite = *propertySuite();
    const OfxPropertySetHandle h = set.handle();
    int value = 0;
    double number = 0;
    char* text = nullptr;
    int count = 0;
    EXPECT_EQ(suite.propGetInt(h, "Fixed", 1, &value), kOfxStatOK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(suite.propGetInt(h, "Missing", 0, &value), kOfxStatErrUnknown);
    // A type mismatch gives ErrValue, both when reading and when writing.
    EXPECT_EQ(suite.propGetDouble(h, "Fixed", 0, &number), kOfxStatErrValue);
    EXPECT_EQ(suite.propSetString(h, "Fixed", 0, "x"), kOfxStatErrValue);
    // Index 2 is past a dimension of 2, and -1 is below 0; both give ErrBadIndex.
    EXPECT_EQ(suite.propGetInt(h, "Fixed", 2, &value), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propSetInt(h, "Fixed", 2, 5), kOfxStatErrBadIndex);
    EXPECT_EQ(suite.propSetInt(h, "Fixed", -1, 5), kOfxStatErrBadIndex);
    // A null handle is refused before the name is looked up.
    EXPECT_EQ(suite.propGetInt(nullptr, "Fixed", 0, &value), kOfxStatErrBadHandle);
    // A variable dimension grows one index at a time.
    EXPECT_EQ(suite.propSetString(h, "Grows", 1, "b"), kOfxStatErrBadIndex);
    // Setting index 0 first makes index 1 the next one, so the same set that failed above now
    // succeeds.
    EXPECT_EQ(suite.propSetString(h, "Grows", 0, "a"), kOfxStatOK);
    EXPECT_EQ(suite.propSetString(h, "Grows", 1, "b"), kOfxStatOK);
    EXPECT_EQ(suite.propGetDimension(h, "Grows", &count), kOfxStatOK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(suite.propGetString(h, "Grows", 1, &text), kOfxStatOK);
    EXPECT_STREQ(text, "b");
    const int many[] = {7, 8};
    // Sets both values at once; the reset then brings back the declared 1 and 2.
    EXPECT_EQ(suite.propSetIntN(h, "Fixed", 2, many), kOfxStatOK);
    EXPECT_EQ(suite.propReset(h, "Fixed"), kOfxStatOK);
    EXPECT_EQ(set.ints("Fixed"), (std::vector<int> {1, 2}));
    // Four of the set calls above succeeded (two string sets, the SetIntN and the reset), and four
    // are recorded.
    EXPECT_EQ(set.recordedSets().size(), 4u);
}

// A handle is told apart by the effects that exist, never read through: one
// whose effect has gone is unknown.
TEST(EffectHandles, AreNullDescriptorsInstancesOrUnknown)
{
    HostEffect descriptor;
    // The instance lives in storage that outlives it, so that its address
    // can still be asked for once it has gone.
    alignas(HostEffect) unsigned char storage[sizeof(HostEffect)];
    // Placement new keeps the instance's memory valid after its destructor runs, so the same
    // address can still be asked about.
    HostEffect* instance = new (storage) HostEffect(descriptor);
    // The address of an unrelated int is never one of the effects.
    const int stranger = 0;
    EXPECT_EQ(effectHandleKind(nullptr), HandleKind::Null);
    EXPECT_EQ(effectHandleKind(descriptor.handle()), HandleKind::Descriptor);
    EXPECT_EQ(effectHandleKind(instance->handle()), HandleKind::Instance);
    EXPECT_EQ(effectHandleKind(&stranger), HandleKind::Unknown);
    instance->~HostEffect();
    // Once destroyed, the instance must no longer count as an effect, even though its storage is
    // still there.
    EXPECT_EQ(effectHandleKind(storage), HandleKind::Unknown);
}

// "%d" and "%0Nd" hold the number; "%%" is one '%' in a pattern; any other
// '%' is an ordinary character, and a name without a number no pattern.
// A message without text gives its type alone, not a colon with nothing after it.
TEST(HostMessages, AreWrittenAsTypeAndText)
{
    // Each pair is the message text and the whole line expected for it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"posted", "ofx-host: OfxMessageError: posted\n"},
        {"", "ofx-host: OfxMessageError\n"},
    };
    for (const auto& [text, line] : cases) {
        // Made inside the loop, so each case's text holds only its own line.
        const KeptMessages kept;
        // The text goes through a printf-style "%s"; a null effect handle and a null message id
        // are accepted.
        EXPECT_EQ(messageSuite()->message(nullptr, kOfxMessageError, nullptr, "%s", text), kOfxStatOK);
        EXPECT_EQ(kept.text(), line);
    }
}

TEST(FramePatterns, NumbersFillOnePlaceholder)
{
    const struct {
        const char* pattern;
        FrameNumber number;
        const char* name;
    } filled[] = {
        {"in/frame_%04d.png", 7, "in/frame_0007.png"},
        {"f%d.png", 12, "f12.png"},
        {"f%02d.png", 123, "f123.png"},
        {"f%d.png", 9223372036854775807, "f9223372036854775807.png"},
        {"50%%/f%d.png", 3, "50%/f3.png"},
        {"cat 50% %03d.png", 4, "cat 50% 004.png"},
        {"f%%d%d.png", 5, "f%d5.png"},
        {"f%5d%d.png", 6, "f%5d6.png"},
    };
    for (const auto& c : filled) {
        // Every pattern that can be filled also counts as numbered.
        EXPECT_TRUE(isNumberedPattern(c.pattern)) << c.pattern;
        EXPECT_EQ(numberedName(c.pattern, c.number), c.name);
    }
    // Not numbered: no placeholder, %s, %x, a width without a leading 0, "%%" alone, a zero width,
    // a width of 100, and a lone '%'.
    for (const char* plain :
         {"cat 50%.png", "f%s.png", "f%5d.png", "f%x.png", "f%%.png", "f%0d.png", "f%0100d.png", "%"})
        EXPECT_FALSE(isNumberedPattern(plain)) << plain;
    // Two placeholders are refused, also when they sit in different path parts; "cat 50%.png" has
    // none to fill.
    for (const char* bad : {"f%d%d.png", "f%d/%d.png", "cat 50%.png"})
        EXPECT_THROW(numberedName(bad, 1), std::invalid_argument) << bad;
}

TEST(FramePatterns, APatternBecomesTheFramesFromTheLowestNumberFound)
{
    // In "a", "f_102.png" is not four digits, "f_0103.txt" has the wrong extension and "notes.png"
    // has no number, so none of them match "f_%04d.png".
    const std::map<std::string, std::vector<std::string>> folders = {
        {"a", {"f_0100.png", "f_0101.png", "f_102.png", "f_0102.png", "f_0103.txt", "notes.png"}},
        {"g", {"f_1.png", "f_2.png", "f_4.png"}},
        {".", {"one.png"}},
        {"long", {"f_999999998.png", "f_999999999.png", "f_1000000000.png", "f_1000000001.png"}},
        {"huge", {"f_9223372036854775807.png", "f_9223372036854775808.png"}},
        {"50%", {"f%_1.png", "f%_2.png"}},
        {"/", {"r1.png"}},
    };
    // Stands in for reading a folder; a folder not in the map lists as empty.
    const FolderListing listing = [&](const std::string& folder) {
        const auto found = folders.find(folder);
        return found == folders.end() ? std::vector<std::string>() : found->second;
    };
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Without a range, frames run from the lowest number found (100) up to the last one in a row
    // (102). A plain pair keeps its place after them.
    EXPECT_EQ(expandPictures({{"a/f_%04d.png", "o/f_%04d.png"}, {"one.png", "x.png"}}, std::nullopt, listing),
              (Pairs {{"a/f_0100.png", "o/f_0100.png"},
                      {"a/f_0101.png", "o/f_0101.png"},
                      {"a/f_0102.png", "o/f_0102.png"},
                      {"one.png", "x.png"}}));
    // The range starts at 101, but the frames stop at 102, the last that exists.
    EXPECT_EQ(expandPictures({{"a/f_%04d.png", "o/f_%04d.png"}}, FrameRange {101, 500}, listing),
              (Pairs {{"a/f_0101.png", "o/f_0101.png"}, {"a/f_0102.png", "o/f_0102.png"}}));
    // A range given paints the frames of it that exist, over a gap.
    EXPECT_EQ(expandPictures({{"g/f_%d.png", "o/%d.png"}}, FrameRange {2, 4}, listing),
              (Pairs {{"g/f_2.png", "o/2.png"}, {"g/f_4.png", "o/4.png"}}));
    // Numbers of ten digits and more are frames like any other.
    EXPECT_EQ(
        expandPictures({{"long/f_%d.png", "o/%d.png"}}, FrameRange {999999999, 1000000000}, listing),
        (Pairs {{"long/f_999999999.png", "o/999999999.png"}, {"long/f_1000000000.png", "o/1000000000.png"}}));
    // The run goes on across the change from nine to ten digits, giving all four frames.
    EXPECT_EQ(expandPictures({{"long/f_%d.png", "o/%d.png"}}, std::nullopt, listing).size(), 4u);
    // "%%" is a '%' of the names, in a folder as in a file name.
    EXPECT_EQ(expandPictures({{"50%%/f%%_%d.png", "o/%d%%.png"}}, std::nullopt, listing),
              (Pairs {{"50%/f%_1.png", "o/1%.png"}, {"50%/f%_2.png", "o/2%.png"}}));
    // A pattern in the root folder lists "/" and keeps the leading slash in the name.
    EXPECT_EQ(expandPictures({{"/r%d.png", "o/%d.png"}}, std::nullopt, listing), (Pairs {{"/r1.png", "o/1.png"}}));
    // A name with an ordinary '%' is a picture of its own, on either side.
    EXPECT_EQ(expandPictures({{"cat 50%.png", "out/cat 50%.png"}}, std::nullopt, listing),
              (Pairs {{"cat 50%.png", "out/cat 50%.png"}}));

    struct Refused {
        Pairs pictures;
        std::optional<FrameRange> range;
        const char* message;
    };
    const Refused refused[] = {
        {{{"g/f_%d.png", "o/%d.png"}}, std::nullopt, "frame 3 is missing: g/f_3.png"},
        {{{"c/%d.png", "o/%d.png"}}, std::nullopt, "no input matches 'c/%d.png'"},
        {{{"a/f_%04d.png", "o/f_%04d.png"}}, FrameRange {0, 99}, "no input of 'a/f_%04d.png' in the frames 0-99"},
        {{{"a/f_%04d.png", "out.png"}}, std::nullopt, "a numbered pattern needs one on both sides"},
        {{{"a%d/f.png", "o/%d.png"}}, std::nullopt, "belongs in the file name"},
        {{{"one.png", "x.png"}}, FrameRange {1, 2}, "--frames needs a numbered pattern"},
        {{{"huge/f_%d.png", "o/%d.png"}},
         std::nullopt,
         "the frame number of huge/f_9223372036854775808.png is larger than 9223372036854775807"},
    };
    // Each case must throw invalid_argument whose message contains the expected text; a call that
    // returns counts as a failure.
    for (const Refused& r : refused) {
        try {
            expandPictures(r.pictures, r.range, listing);
            ADD_FAILURE() << r.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(r.message), std::string::npos) << error.what();
        }
    }
}

// A parameter defined after the others (a new id) is listed inside the group
// it names as its parent, as a host shows it.
TEST(ParamListingOrder, EachGroupIsFollowedByItsMembers)
{
    HostEffect effect;
    const std::pair<const char*, const char*> defined[] = {{"P_1", ""},      {"P_2", "P_1"}, {"P_11", ""},
                                                           {"P_12", "P_11"}, {"P_27", ""},   {"P_28", "P_11"},
                                                           {"P_29", "P_99"}};
    for (const auto& [name, parent] : defined) {
        // P_1 and P_11 are groups and the rest are doubles. Every parameter is defined before its
        // parent is set.
        const bool group = name == std::string("P_1") || name == std::string("P_11");
        HostParam* param = nullptr;
        ASSERT_EQ(effect.params().define(group ? kOfxParamTypeGroup : kOfxParamTypeDouble, name, param),
                  kOfxStatOK);
        ASSERT_EQ(param->properties().set(kOfxParamPropParent, 0, std::string(parent)), kOfxStatOK);
    }
    std::istringstream listing(paramListing(effect));
    std::vector<std::string> ids;
    // Keeps the first word of each line. The first line is a header starting with "id", and
    // parameters appear without their "P_" prefix.
    for (std::string line; std::getline(listing, line);)
        ids.push_back(line.substr(0, line.find(' ')));
    // P_28 follows P_12 inside group 11, although it was defined after P_27. P_29 names a parent
    // that does not exist and stays at the top level in its own place.
    EXPECT_EQ(ids, (std::vector<std::string> {"id", "1", "2", "11", "12", "28", "27", "29"}));
}

// The rate and time left come from the pace of the frames written: five
// frames painted together, the first written after 6.7 s and the next ones
// 1.4 s apart, paint 1 / 1.4 frames a second, not one in 6.7 s.
TEST(FrameRate, ComesFromThePaceOfTheFramesWritten)
{
    const struct {
        std::vector<double> written;
        std::size_t framesLeft;
        double framesPerSecond;
        double secondsLeft;
    } cases[] = {
        {{}, 75, 0.0, 0.0},
        {{6.7}, 74, 0.0, 0.0},
        {{6.7, 8.1}, 73, 1 / 1.4, 73 * 1.4},
        {{6.7, 8.1, 8.2, 10.7}, 71, 3 / 4.0, 71 * 4 / 3.0},
        {{2.0, 2.0}, 3, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        FrameRate rate;
        for (const double seconds : c.written)
            rate.written(seconds);
        EXPECT_DOUBLE_EQ(rate.framesPerSecond(), c.framesPerSecond) << c.written.size();
        // A tolerance is used because a product such as 73 × 1.4 is not exact in floating point.
        EXPECT_NEAR(rate.secondsLeft(c.framesLeft), c.secondsLeft, 1e-9) << c.written.size();
    }
}

TEST(HostOptionsParsing, ReadsEveryOptionAndNamesWhatItCannotRead)
{
    // Options are read between the positionals, in both the "--name value" and the "--name=value"
    // forms.
    const HostOptions options = parseHostOptions({"--depth",
                                                  "short",
                                                  "--components=rgb",
                                                  "B.ofx.bundle",
                                                  "--origin",
                                                  "100,-50",
                                                  "--row-padding",
                                                  "3",
                                                  "--negative-row-bytes",
                                                  "--window",
                                                  "101,-49,110,-40",
                                                  "--time",
                                                  "-2.5",
                                                  "in.png",
                                                  "--preset",
                                                  "Abstract",
                                                  "--set",
                                                  "12=40",
                                                  "--set=Seed=7",
                                                  "--refuse-suite",
                                                  "OfxMessageSuite",
                                                  "--renders-at-once",
                                                  "4",
                                                  "out.png",
                                                  "--no-plugin-edit-reports",
                                                  "--frames=100-120",
                                                  "--skip-existing",
                                                  "--scan-first"});
    // "short" gives 2 bytes per channel and "rgb" gives 3 components.
    EXPECT_EQ(options.layout.bytesPerChannel, 2);
    EXPECT_EQ(options.layout.components, 3);
    EXPECT_EQ(options.layout.originX, 100);
    EXPECT_EQ(options.layout.originY, -50);
    EXPECT_EQ(options.layout.rowPadding, 3);
    EXPECT_TRUE(options.layout.negativeRowBytes);
    ASSERT_TRUE(options.window);
    EXPECT_EQ(options.window->x2, 110);
    EXPECT_EQ(options.firstTime, -2.5);
    EXPECT_EQ(options.settings, (std::vector<std::pair<std::string, std::string>> {{"12", "40"}, {"Seed", "7"}}));
    EXPECT_EQ(options.refusedSuites.count("OfxMessageSuite"), 1u);
    EXPECT_EQ(options.rendersAtOnce, 4);
    ASSERT_TRUE(options.frames);
    EXPECT_EQ(options.frames->first, 100);
    EXPECT_EQ(options.frames->last, 120);
    EXPECT_TRUE(options.skipExisting);
    EXPECT_FALSE(options.reportPluginEdits);
    // Without the options, plug-in edit reports are on and scanning first is off.
    EXPECT_TRUE(parseHostOptions({"B.ofx.bundle", "in.png", "out.png"}).reportPluginEdits);
    EXPECT_TRUE(options.scanFirst);
    EXPECT_FALSE(parseHostOptions({"B.ofx.bundle", "in.png", "out.png"}).scanFirst);
    EXPECT_EQ(options.bundle, "B.ofx.bundle");
    EXPECT_EQ(options.pictures, (std::vector<std::pair<std::string, std::string>> {{"in.png", "out.png"}}));
    // With --list-presets, the bundle alone is enough.
    EXPECT_EQ(parseHostOptions({"B", "--list-presets"}).bundle, "B");
    // Left unset, renders at once is 0, although an explicit "--renders-at-once 0" is refused
    // below.
    EXPECT_EQ(parseHostOptions({"B", "i", "o"}).rendersAtOnce, 0);

    // Refused: values out of range or overflowing an int, a --set with no "=" or no value, a
    // reversed or single-number --frames, a flag given a value, --list-presets together with
    // pictures, and too few positionals.
    const std::vector<std::vector<std::string>> bad = {
        {"--depth", "half", "B", "i", "o"},
        {"--components", "bgr", "B", "i", "o"},
        {"--origin", "1", "B", "i", "o"},
        {"--window", "1,2,3,x", "B", "i", "o"},
        {"--set", "12", "B", "i", "o"},
        {"--set", "Seed=", "B", "i", "o"},
        {"--renders-at-once", "0", "B", "i", "o"},
        {"--row-padding", "-1", "B", "i", "o"},
        {"--time", "soon", "B", "i", "o"},
        {"--time", "nan", "B", "i", "o"},
        {"--frobnicate", "1", "B", "i", "o"},
        {"--depth"},
        {},
        {"B", "i"},
        {"--origin", "99999999999,0", "B", "i", "o"},
        {"--origin", "2147483600,0", "B", "i", "o"},
        {"--window", "0,0,2147483647,1", "B", "i", "o"},
        {"--frames", "9-2", "B", "i", "o"},
        {"--frames", "9", "B", "i", "o"},
        {"--skip-existing=yes", "B", "i", "o"},
        {"--list-presets", "B", "i", "o"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(parseHostOptions(arguments), std::invalid_argument) << ::testing::PrintToString(arguments);
}

// A plug-in reaches image memory by locking it, at the slots the standard
// gives those functions.
TEST(HostImageMemory, IsReachedByLockingIt)
{
    const OfxImageEffectSuiteV1* suite = imageEffectSuite();
    OfxImageMemoryHandle memory = nullptr;
    // Memory is allocated with a null effect handle; locking then gives a pointer to 64 writable
    // bytes.
    ASSERT_EQ(suite->imageMemoryAlloc(nullptr, 64, &memory), kOfxStatOK);
    void* bytes = nullptr;
    ASSERT_EQ(suite->imageMemoryLock(memory, &bytes), kOfxStatOK);
    ASSERT_NE(bytes, nullptr);
    std::memset(bytes, 0x5A, 64);
    EXPECT_EQ(suite->imageMemoryUnlock(memory), kOfxStatOK);
    EXPECT_EQ(suite->imageMemoryFree(memory), kOfxStatOK);
    // A null memory handle gives ErrBadHandle on both lock and unlock.
    EXPECT_EQ(suite->imageMemoryLock(nullptr, &bytes), kOfxStatErrBadHandle);
    EXPECT_EQ(suite->imageMemoryUnlock(nullptr), kOfxStatErrBadHandle);
}

TEST(HostImages, PicturesSurviveEveryDepthAndLayout)
{
    FrameImage frame;
    frame.width = 7;
    frame.height = 3;
    // index * 37 + 11 wraps modulo 256, so neighbouring bytes differ; index 7 gives 270, stored as
    // 14.
    for (int index = 0; index < frame.width * frame.height * 4; ++index)
        frame.pixels.push_back(std::uint8_t(index * 37 + 11));
    for (int depth : {1, 2, 4}) {
        for (bool negative : {false, true}) {
            // Bounds start at the origin (-3, 9) and span the 7 by 3 frame, so y2 is 9 + 3 = 12.
            const ImageBuffer image = ImageBuffer::fromFrame(frame, ImageLayout {depth, 4, -3, 9, 5, negative});
            EXPECT_EQ(image.bounds().x1, -3);
            EXPECT_EQ(image.bounds().y2, 12);
            // The round trip must be exact at 1, 2 and 4 bytes per channel, with rows in either
            // direction.
            EXPECT_EQ(image.toFrame().pixels, frame.pixels) << depth << " " << negative;
        }
    }
    // RGB images drop the alpha and give it back as 255.
    const FrameImage rgb = ImageBuffer::fromFrame(frame, ImageLayout {2, 3}).toFrame();
    for (std::size_t index = 0; index < rgb.pixels.size(); ++index)
        EXPECT_EQ(rgb.pixels[index], index % 4 == 0 ? 255 : frame.pixels[index]);
}

}  // namespace
