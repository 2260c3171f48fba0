// play --picture: the SVG read back with a strict XML reader, and looked at as a browser would
// draw it: a mark per command, the glides' points, the drags, the pauses, the targets beyond
// every monitor, each mark on its point, and the page around several monitors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "kursomat_check/picture/command_trace.h"
#include "kursomat_check/picture/pack_picture.h"
#include "kursomat_check/picture/picture_check.h"
#include "kursomat_check/picture/xml_text.h"
#include "xml_document.h"

namespace kursomat::test {
namespace {

using check::CommandTrace;

const std::vector<ScreenArea> kScreen{{0, 0, 800, 600}};

// The time is that of the glide in milliseconds; with 0 the pointer jumps.
CommandItem Move(std::int32_t x, std::int32_t y, std::int32_t time) {
    return {CommandCode::Move, x, y, time};
}
// The coordinates stay 0 because a button command plays where the pointer was left: command 2
// clicks at (300, 150), not at (0, 0). The fourth field, a move's glide time, is here the pause.
CommandItem Button(CommandCode code, std::int32_t pause = 0) {
    return {code, 0, 0, pause};
}

// Every kind of command, a drag, and two targets beyond the 800 x 600 screen.
const CommandList kPack{
    Move(300, 150, 300),               // 1: a glide of 30 steps of 10, 5 pixels
    Button(CommandCode::Click, 250),   // 2
    Button(CommandCode::RightClick),   // 3
    Move(300, 400, 0),                 // 4: a jump
    Button(CommandCode::LeftDown),     // 5
    Move(600, 450, 50),                // 6: the drag
    Button(CommandCode::LeftUp, 100),  // 7
    Move(900, 300, 20),                // 8: beyond, within the picture's reach
    Button(CommandCode::Unknown),      // 9
    Move(100000, 50, 0),               // 10: far beyond: drawn at the picture's edge
    Button(CommandCode::Click),        // 11: where the pointer was left
};

std::string PictureOf(const CommandList& commands, const std::vector<ScreenArea>& monitors,
                      std::string_view title = "pack.xml") {
    std::ostringstream out;
    check::WritePackPicture(out, title, monitors, check::TracePlayback(commands, {0, 0}, monitors));
    return out.str();
}

XmlElement ReadPicture(const std::string& svg) {
    XmlReading reading = ReadXml(svg);
    // EXPECT and not ASSERT, since ASSERT can only leave a function that returns void. After a
    // failed reading the caller gets an empty element, and the failure shows the reader's error
    // and the whole SVG.
    EXPECT_TRUE(reading.root) << reading.error << "\n" << svg;
    return reading.root ? *std::move(reading.root) : XmlElement{};
}

// Compares whole words of the class list, so "click" is not found in "right-click". An element
// without the attribute has no class.
bool HasClass(const XmlElement& element, std::string_view name) {
    const std::string* classes = element.Attribute("class");
    if (!classes) return false;
    std::istringstream words(*classes);
    for (std::string word; words >> word;) {
        if (word == name) return true;
    }
    return false;
}

// The pointers lead into the tree under root, so root has to outlive the result.
std::vector<const XmlElement*> WithClass(const XmlElement& root, std::string_view name) {
    std::vector<const XmlElement*> found;
    for (const XmlElement* element : AllElements(root)) {
        if (HasClass(*element, name)) found.push_back(element);
    }
    return found;
}

// Gives the first element with this id, or nullptr if there is none.
const XmlElement* WithId(const XmlElement& root, std::string_view id) {
    for (const XmlElement* element : AllElements(root)) {
        if (const std::string* value = element->Attribute("id"); value && *value == id) {
            return element;
        }
    }
    return nullptr;
}

// A missing element and one without text both give an empty string, so tests for absence count the
// elements of WithClass instead.
std::string TextOfClass(const XmlElement& element, std::string_view name) {
    const std::vector<const XmlElement*> found = WithClass(element, name);
    return found.empty() ? std::string() : found.front()->text;
}

// Reads "0,0 10,5" as 0, 0, 10, 5. Reading stops at the first thing that is not a whole number:
// "10.5 7" would give just 10, so a fraction in the picture's coordinates shows up as a list cut
// short.
std::vector<std::int64_t> Numbers(const std::string& text) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; in >> n;) numbers.push_back(n);
    return numbers;
}

// The corners of a mark's outline: a circle's ends across and down, a path's points as its steps
// go (a move, a line, a horizontal or vertical step, an arc's end).
std::vector<std::pair<double, double>> OutlineCorners(const XmlElement& shape) {
    if (shape.name == "circle") {
        const double x = std::stod(*shape.Attribute("cx"));
        const double y = std::stod(*shape.Attribute("cy"));
        const double r = std::stod(*shape.Attribute("r"));
        return {{x - r, y}, {x + r, y}, {x, y - r}, {x, y + r}};
    }
    std::istringstream steps(*shape.Attribute("d"));
    std::vector<std::pair<double, double>> corners;
    double x = 0;
    double y = 0;
    for (char step = 0; steps >> step;) {
        double a = 0;
        double b = 0;
        switch (step) {
            case 'M':
                steps >> x >> y;
                break;
            case 'm':
            case 'l':
                steps >> a >> b;
                x += a;
                y += b;
                break;
            case 'h':
                steps >> a;
                x += a;
                break;
            case 'v':
                steps >> b;
                y += b;
                break;
            case 'a':
                for (int skipped = 0; skipped < 5; ++skipped) steps >> a;
                steps >> a >> b;
                x += a;
                y += b;
                break;
            case 'z':
                continue;
            default:
                ADD_FAILURE() << "a step the test does not know: " << step;
                return corners;
        }
        corners.emplace_back(x, y);
    }
    return corners;
}

// Whether the mark's outline stands on `at`: all around it, and nowhere farther than a mark's
// size.
::testing::AssertionResult StandsOn(const XmlElement& shape, Point at) {
    constexpr double kFarthest = 12;
    const std::vector<std::pair<double, double>> corners = OutlineCorners(shape);
    if (corners.empty()) return ::testing::AssertionFailure() << shape.name << " has no outline";
    auto [left, top] = corners.front();
    auto [right, bottom] = corners.front();
    for (const auto& [x, y] : corners) {
        if (std::hypot(x - at.x, y - at.y) > kFarthest) {
            return ::testing::AssertionFailure() << shape.name << " reaches " << x << ", " << y;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (!(left < at.x && at.x < right && top < at.y && at.y < bottom)) {
        return ::testing::AssertionFailure()
               << shape.name << " spans " << left << ".." << right << ", " << top << ".." << bottom;
    }
    return ::testing::AssertionSuccess();
}

class PackPictureTest : public ::testing::Test {
protected:
    // Google Test builds the fixture anew for each test, so the picture is drawn and read again
    // every time.
    const XmlElement svg_ = ReadPicture(PictureOf(kPack, kScreen));
};

TEST_F(PackPictureTest, IsAnSvgDocumentThatNeedsNoOtherFile) {
    EXPECT_EQ(svg_.name, "svg");
    ASSERT_NE(svg_.Attribute("xmlns"), nullptr);
    EXPECT_EQ(*svg_.Attribute("xmlns"), "http://www.w3.org/2000/svg");
    ASSERT_NE(svg_.Attribute("font-family"), nullptr);
    // A generic family that the viewer maps to a font of its own, so no font file has to come
    // along.
    EXPECT_EQ(*svg_.Attribute("font-family"), "sans-serif");
    for (const XmlElement* element : AllElements(svg_)) {
        EXPECT_NE(element->name, "image");
        EXPECT_NE(element->name, "use");
        EXPECT_NE(element->name, "script");
        for (const auto& [name, value] : element->attributes) {
            // Searching for the part "href" catches both the plain attribute and xlink:href.
            EXPECT_EQ(name.find("href"), std::string::npos) << element->name;
            // Only references inside the document itself.
            for (std::size_t at = value.find("url("); at != std::string::npos;
                 at = value.find("url(", at + 1)) {
                EXPECT_EQ(value.compare(at, 5, "url(#"), 0) << value;
            }
        }
        if (element->name == "style") {
            EXPECT_EQ(element->text.find("url("), std::string::npos);
            // An at sign would let in @import or @font-face, which can load other files.
            EXPECT_EQ(element->text.find('@'), std::string::npos);
        }
    }
}

TEST_F(PackPictureTest, HoldsOneMarkPerCommandNumberedAsPackNumbersThem) {
    const std::vector<const XmlElement*> marks = WithClass(svg_, "mark");
    // Has to stop the test on a mismatch, because the loop below uses the index of a mark to look
    // into kinds, which has eleven entries like the pack.
    ASSERT_EQ(marks.size(), kPack.size());
    // A glide, a jump and a drag are all "move" here; what sets them apart is the class of their
    // path, not of their mark. The unknown command still gets a mark, "other", so the numbering
    // has no gap.
    const std::vector<std::string> kinds{"move", "click", "right-click", "move", "down", "move",
                                         "up",   "move",  "other",       "move", "click"};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(*marks[i]->Attribute("id"), "command-" + number);
        EXPECT_TRUE(HasClass(*marks[i], kinds[i])) << number << " " << kinds[i];
        EXPECT_EQ(TextOfClass(*marks[i], "number"), number);
    }
}

TEST_F(PackPictureTest, TellsTheButtonsApartByTheShapeOfTheirMarks) {
    // A mark's outline wherever it stands: a circle's radius, a path's steps after its start.
    auto outlineOf = [this](std::string_view id) {
        // Takes the mark's first child as its shape, so the picture has to write the shape ahead
        // of the number, pause and note.
        const XmlElement& shape = WithId(svg_, id)->children.front();
        if (shape.name == "circle") return "circle r=" + *shape.Attribute("r");
        const std::string& steps = *shape.Attribute("d");
        std::istringstream words(steps);
        std::string start, y;
        words >> start >> y;  // "Mx y ..."
        // Cuts off the start point, which differs from mark to mark, and keeps the steps. With
        // "M10 20 l5 5" the words are "M10" and "20", so 3 + 1 + 2 characters go and " l5 5"
        // stays. This counts on a single blank between the two coordinates.
        return shape.name + steps.substr(start.size() + 1 + y.size());
    };
    // One command of each kind: click, right click, down, up, move and other. The loops compare
    // each pair once.
    const std::vector<std::string> outlines{outlineOf("command-2"), outlineOf("command-3"),
                                            outlineOf("command-5"), outlineOf("command-7"),
                                            outlineOf("command-8"), outlineOf("command-9")};
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            EXPECT_NE(outlines[i], outlines[j]) << i << ", " << j;
        }
    }
    // The same kind, the same outline.
    EXPECT_EQ(outlineOf("command-2"), outlineOf("command-11"));
}

// The 800 x 600 screen reaches 200 pixels beyond itself: the target far beyond is marked at
// that edge.
TEST_F(PackPictureTest, DrawsEachMarkWhereItsCommandLeftThePointer) {
    const std::pair<const char*, Point> kMarks[] = {
        {"command-1", {300, 150}},  {"command-2", {300, 150}}, {"command-3", {300, 150}},
        {"command-4", {300, 400}},  {"command-5", {300, 400}}, {"command-6", {600, 450}},
        {"command-7", {600, 450}},  {"command-8", {900, 300}}, {"command-9", {799, 300}},
        {"command-10", {1000, 50}}, {"command-11", {799, 50}},
    };
    for (const auto& [id, at] : kMarks) {
        EXPECT_TRUE(StandsOn(WithId(svg_, id)->children.front(), at)) << id;
    }
    EXPECT_TRUE(StandsOn(WithClass(svg_, "start-point").front()->children.front(), {0, 0}));
}

TEST_F(PackPictureTest, DrawsAGlideAsTheLineOfItsPointsFromWhereThePointerStood) {
    const XmlElement* glide = WithId(svg_, "path-1");
    ASSERT_NE(glide, nullptr);
    EXPECT_TRUE(HasClass(*glide, "glide"));
    // Where the pointer stood, then the 31 points of 10 ms, then the target once more.
    std::vector<std::int64_t> expected{0, 0};
    // The 300 ms glide has 30 steps, each 300 / 30 = 10 pixels across and 150 / 30 = 5 down, so j
    // = 3 gives (30, 15). With j running from 0 to 30 inclusive, the glide's own first point
    // repeats the start, and the target added below repeats its last.
    for (std::int64_t j = 0; j <= 30; ++j) {
        expected.push_back(10 * j);
        expected.push_back(5 * j);
    }
    expected.insert(expected.end(), {300, 150});
    EXPECT_EQ(Numbers(*glide->Attribute("points")), expected);
}

TEST_F(PackPictureTest, DrawsAMoveWithTheLeftButtonDownAsADrag) {
    EXPECT_TRUE(HasClass(*WithId(svg_, "path-1"), "glide"));
    // Command 4 has a time of 0, which makes its path a jump.
    EXPECT_TRUE(HasClass(*WithId(svg_, "path-4"), "jump"));
    const XmlElement* drag = WithId(svg_, "path-6");
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(HasClass(*drag, "drag"));
    // Command 4 left the pointer at (300, 400), and 50 ms make 5 steps of 60 across and 10 down to
    // (600, 450). Start and target stand twice, as in a glide, which gives eight points.
    EXPECT_EQ(Numbers(*drag->Attribute("points")),
              (std::vector<std::int64_t>{300, 400, 300, 400, 360, 410, 420, 420, 480, 430, 540, 440,
                                         600, 450, 600, 450}));
    // After the up, glides are glides again.
    EXPECT_TRUE(HasClass(*WithId(svg_, "path-8"), "glide"));
    EXPECT_EQ(WithClass(svg_, "drag").size(), 1u + 1u);  // the drag, and its line in the legend
}

TEST_F(PackPictureTest, WritesEachPauseBesideItsCommand) {
    EXPECT_EQ(TextOfClass(*WithId(svg_, "command-2"), "pause"), "250 ms");
    EXPECT_EQ(TextOfClass(*WithId(svg_, "command-7"), "pause"), "100 ms");
    // A pause of 0 is not written as "0 ms": the mark has no such element.
    EXPECT_EQ(WithClass(*WithId(svg_, "command-3"), "pause").size(), 0u);
    EXPECT_EQ(WithClass(*WithId(svg_, "command-11"), "pause").size(), 0u);
}

TEST_F(PackPictureTest, MarksATargetBeyondEveryMonitor) {
    for (const char* within : {"command-1", "command-4", "command-6"}) {
        EXPECT_FALSE(HasClass(*WithId(svg_, within), "beyond")) << within;
    }
    const XmlElement& near = *WithId(svg_, "command-8");
    EXPECT_TRUE(HasClass(near, "beyond"));
    EXPECT_EQ(TextOfClass(near, "note"), "beyond every monitor: 900, 300, stops at 799, 300");
    const XmlElement& far = *WithId(svg_, "command-10");
    EXPECT_TRUE(HasClass(far, "beyond"));
    EXPECT_EQ(TextOfClass(far, "note"), "beyond every monitor: 100000, 50, stops at 799, 50");
}

TEST_F(PackPictureTest, ShowsEveryPointInsideThePage) {
    // An SVG viewBox holds left, top, width and height, so the far edges below are page[0] +
    // page[2] and page[1] + page[3].
    const std::vector<std::int64_t> page = Numbers(*svg_.Attribute("viewBox"));
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(std::to_string(page[2]), *svg_.Attribute("width"));
    EXPECT_EQ(std::to_string(page[3]), *svg_.Attribute("height"));
    // A stray coordinate does not shrink the screen: the page stays within twice its size.
    EXPECT_LT(page[2], 2 * 800);
    for (const XmlElement& line : WithClass(svg_, "paths").front()->children) {
        const std::vector<std::int64_t> points = Numbers(*line.Attribute("points"));
        // Steps over x, y pairs. Writing i + 1 < size, not i < size - 1, keeps an empty list from
        // wrapping the unsigned size around.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            EXPECT_GE(points[i], page[0]);
            EXPECT_LE(points[i], page[0] + page[2]);
            EXPECT_GE(points[i + 1], page[1]);
            EXPECT_LE(points[i + 1], page[1] + page[3]);
        }
    }
}

TEST(PackPictureMonitorsTest, DrawsEachMonitorAndTakesAGapBetweenThemAsBeyond) {
    // A second monitor to the right, higher than the first.
    const std::vector<ScreenArea> monitors{{0, 0, 800, 600}, {800, -200, 1800, 600}};
    // The areas are left, top, right and bottom. (1000, -100) is on the second monitor; (700,
    // -100) is above the first, inside the rectangle around both but on neither. (1799, 599) is
    // the second monitor's last pixel, and x = 1800 is already outside, because the right edge
    // does not belong to the area.
    const CommandList commands{Move(1000, -100, 0), Move(700, -100, 0), Move(1799, 599, 0),
                               Move(1800, 0, 0)};
    const XmlElement svg = ReadPicture(PictureOf(commands, monitors));
    EXPECT_EQ(WithClass(svg, "monitor").size(), 2u);
    EXPECT_FALSE(HasClass(*WithId(svg, "command-1"), "beyond"));
    EXPECT_TRUE(HasClass(*WithId(svg, "command-2"), "beyond"));
    EXPECT_FALSE(HasClass(*WithId(svg, "command-3"), "beyond"));
    EXPECT_TRUE(HasClass(*WithId(svg, "command-4"), "beyond"));
}

// A target far beyond every monitor: drawn a quarter of the monitors' longer side beyond them,
// but no less than 100 pixels; the page holds the monitors and that mark with a margin of 56, a
// legend of 40 below, and is at least 1060 wide.
struct PageCase {
    const char* name;
    std::vector<ScreenArea> monitors;
    Point farMark;
    std::vector<std::int64_t> viewBox;
};

class PackPicturePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PackPicturePageTest, HoldsTheMonitorsAndATargetFarBeyondThemAll) {
    const XmlElement svg = ReadPicture(PictureOf({Move(100000, 100000, 0)}, GetParam().monitors));
    EXPECT_EQ(Numbers(*svg.Attribute("viewBox")), GetParam().viewBox);
    EXPECT_TRUE(StandsOn(WithId(svg, "command-1")->children.front(), GetParam().farMark));
}

// Two monitors whose box takes its left and bottom from one and its top and right from the
// other, listed either way: 1600 x 1100 pixels, 400 of reach.
const std::vector<ScreenArea> kLowerLeft{{-600, 0, 0, 800}};
const std::vector<ScreenArea> kUpperRight{{0, -300, 1000, 500}};

std::vector<ScreenArea> Joined(std::vector<ScreenArea> first, const std::vector<ScreenArea>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(Monitors, PackPicturePageTest,
                         ::testing::Values(PageCase{"TwoSideBySide",
                                                    Joined(kLowerLeft, kUpperRight),
                                                    {1400, 1200},
                                                    {-656, -356, 2112, 1652}},
                                           PageCase{"TwoSideBySideListedTheOtherWay",
                                                    Joined(kUpperRight, kLowerLeft),
                                                    {1400, 1200},
                                                    {-656, -356, 2112, 1652}},
                                           // 800 x 1400: the reach is a quarter of the height.
                                           PageCase{"TwoStacked",
                                                    {{0, 0, 800, 600}, {0, 600, 800, 1400}},
                                                    {1150, 1750},
                                                    {-56, -56, 1262, 1902}},
                                           PageCase{"OneUnder400Pixels",
                                                    {{0, 0, 320, 240}},
                                                    {420, 340},
                                                    {-56, -56, 1060, 492}}),
                         CaseName());

TEST(PackPictureTitleTest, StaysWellFormedWhateverBytesTheFileNameHas) {
    // Byte 01 is a control character XML 1.0 forbids, and FF never occurs in UTF-8, so both are
    // expected back as the replacement character U+FFFD, the bytes EF BF BD. The markup characters
    // and "]]>" have to come back unchanged once the reader has undone the escapes.
    const XmlElement svg = ReadPicture(PictureOf(kPack, kScreen, "a<b&\"c'\x01\xFF]]>.xml"));
    const XmlElement* title = nullptr;
    // Looks at direct children only, so a title inside some other element is not taken for the
    // document's.
    for (const XmlElement& child : svg.children) {
        if (child.name == "title") title = &child;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "a<b&\"c'\xEF\xBF\xBD\xEF\xBF\xBD]]>.xml");
}

TEST(PackPictureTitleTest, AnEmptyPackIsTheScreenAlone) {
    const XmlElement svg = ReadPicture(PictureOf({}, kScreen));
    EXPECT_EQ(WithClass(svg, "mark").size(), 0u);
    EXPECT_EQ(WithClass(svg, "monitor").size(), 1u);
}

struct XmlTextCase {
    const char* name;
    std::string text;
    std::string escaped;
};

class XmlTextTest : public ::testing::TestWithParam<XmlTextCase> {};

TEST_P(XmlTextTest, EscapesMarkupAndReplacesWhatXmlCannotHold) {
    EXPECT_EQ(check::XmlText(GetParam().text), GetParam().escaped);
}

// Controls gives its length because the zero byte would otherwise end the literal. Bytes that form
// no UTF-8 are replaced one by one: E4 opens a three-byte sequence that E0 cannot continue, and E2
// 80 lacks its third byte, so both rows expect two replacements. EF BF BE is well formed but
// encodes U+FFFE, which XML excludes, so its three bytes make one replacement.
INSTANTIATE_TEST_SUITE_P(
    Picture, XmlTextTest,
    ::testing::Values(
        XmlTextCase{"Plain", "data.xml", "data.xml"},
        XmlTextCase{"Markup", "<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;&apos;"},
        XmlTextCase{"KeptControls", "a\tb\r\nc", "a\tb\r\nc"},
        XmlTextCase{"Controls", std::string("a\x00\x1F", 3), "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        XmlTextCase{"Cyrillic", "\xD0\xB4\xD0\xB0", "\xD0\xB4\xD0\xB0"},
        XmlTextCase{"Windows1251", "\xE4\xE0", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        XmlTextCase{"CutSequence", "\xE2\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        XmlTextCase{"NonCharacter", "\xEF\xBF\xBE", "\xEF\xBF\xBD"},
        XmlTextCase{"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}),
    CaseName());

TEST(CommandTraceTest, TellsEachCommandItsPathButtonsPauseAndHeldButton) {
    const std::vector<CommandTrace> traces = check::TracePlayback(kPack, {-5, 7}, {});
    ASSERT_EQ(traces.size(), kPack.size());
    EXPECT_EQ(traces[0].path.front(), (Point{-5, 7}));
    EXPECT_EQ(traces[0].End(), (Point{300, 150}));
    // A button command starts and ends where the last one left the pointer.
    EXPECT_EQ(traces[1].path, (std::vector<Point>{{300, 150}}));
    EXPECT_EQ(traces[1].buttons,
              (std::vector<ButtonEvent>{ButtonEvent::LeftDown, ButtonEvent::LeftUp}));
    EXPECT_EQ(traces[1].pauseMilliseconds, 250);
    EXPECT_EQ(traces[2].buttons,
              (std::vector<ButtonEvent>{ButtonEvent::RightDown, ButtonEvent::RightUp}));
    EXPECT_FALSE(traces[4].leftHeld);
    EXPECT_TRUE(traces[5].leftHeld);
    EXPECT_TRUE(traces[6].leftHeld);
    EXPECT_FALSE(traces[7].leftHeld);
    EXPECT_TRUE(traces[8].buttons.empty());
    EXPECT_EQ(traces[8].path, (std::vector<Point>{{900, 300}}));
    for (std::size_t i = 0; i < traces.size(); ++i) EXPECT_EQ(traces[i].number, i + 1);
}

// The system stops the pointer at the nearest point of the nearest monitor, and what follows
// goes on from there.
TEST(CommandTraceTest, StopsThePointerOnTheMonitorsAsTheSystemDoes) {
    const std::vector<CommandTrace> traces = check::TracePlayback(kPack, {0, 0}, kScreen);
    EXPECT_EQ(traces[7].End(), (Point{799, 300}));
    EXPECT_EQ(traces[7].AskedTarget(), (Point{900, 300}));
    EXPECT_EQ(traces[8].path, (std::vector<Point>{{799, 300}}));
    EXPECT_EQ(traces[9].End(), (Point{799, 50}));
    EXPECT_EQ(traces[10].path, (std::vector<Point>{{799, 50}}));
}

TEST(CommandTraceTest, GoesOnFromWhereThePointerStoppedShortOfATargetBeyond) {
    const std::vector<ScreenArea> screen{{0, 0, 1280, 1024}};
    const CommandList commands{Move(-40, 500, 0), Button(CommandCode::LeftDown),
                               Move(1200, 100, 20), Button(CommandCode::LeftUp)};
    const std::vector<CommandTrace> traces = check::TracePlayback(commands, {0, 0}, screen);
    EXPECT_EQ(traces[2].path,
              (std::vector<Point>{{0, 500}, {0, 500}, {600, 300}, {1200, 100}, {1200, 100}}));
}

TEST(CommandTraceTest, StopsAtTheNearestOfSeveralMonitors) {
    // A second monitor to the right, higher than the first: above the first, the nearer edge
    // wins.
    const std::vector<ScreenArea> monitors{{0, 0, 800, 600}, {800, -200, 1800, 600}};
    const CommandList commands{Move(750, -100, 0), Move(700, -10, 0), Move(-5000, 9000, 0)};
    const std::vector<CommandTrace> traces = check::TracePlayback(commands, {0, 0}, monitors);
    EXPECT_EQ(traces[0].End(), (Point{800, -100}));
    EXPECT_EQ(traces[1].End(), (Point{700, 0}));
    EXPECT_EQ(traces[2].End(), (Point{0, 599}));
}

TEST(BeyondNotesTest, NamesTheFileTheCommandTheTargetAndWhereThePointerStops) {
    std::ostringstream err;
    check::WriteBeyondNotes(err, "pack.xml", check::TracePlayback(kPack, {0, 0}, kScreen), kScreen);
    EXPECT_EQ(err.str(),
              "pack.xml: command 8: the target 900, 300 lies beyond every monitor: the system "
              "stops the pointer at 799, 300\n"
              "pack.xml: command 10: the target 100000, 50 lies beyond every monitor: the system "
              "stops the pointer at 799, 50\n");
}

}  // namespace
}  // namespace kursomat::test
