#include "kursomat_check/picture/pack_picture.h"

#include <algorithm>
#include <map>
#include <string>

#include "kursomat_check/picture/picture_view.h"
#include "kursomat_check/picture/svg_marks.h"
#include "kursomat_check/picture/target_beyond.h"
#include "kursomat_check/picture/xml_text.h"

namespace kursomat::check {
namespace {

// Room around the screen for the labels, below it for the legend, and the legend's width.
constexpr std::int64_t kMargin = 56;
constexpr std::int64_t kLegendHeight = 40;
// Must hold the whole row of WriteLegend: with the present words, at kCharacterWidth each, the
// last text ends 1010 from the page's left edge. A longer or an added legend item needs a larger
// value here.
constexpr std::int64_t kLegendWidth = 1060;
// A label's place beside its mark, and the next label's at the same point below it.
constexpr std::int64_t kLabelRight = 13;
constexpr std::int64_t kLabelUp = 9;
constexpr std::int64_t kLineHeight = 17;
// About the width of a character of a label or of the legend, to keep them on the page.
constexpr std::int64_t kCharacterWidth = 8;

// Goes into the document's own style element, followed by the rules of MarkStyles. The class names
// have to match those that PathClass, StepMarker and the writer put on the elements: a polyline
// whose class has no rule falls back to SVG's black fill and no stroke.
constexpr std::string_view kPageStyles =
    ".background{fill:#eef1f5}"
    ".monitor{fill:#ffffff;stroke:#9aa3b2;stroke-width:2}"
    ".monitor-label{fill:#7a8494}"
    ".glide{fill:none;stroke:#1c5bd9;stroke-width:2}"
    ".jump{fill:none;stroke:#1c5bd9;stroke-width:1.5;stroke-dasharray:2 5}"
    ".drag{fill:none;stroke:#e0600d;stroke-width:6;stroke-dasharray:16 6;stroke-opacity:0.75}"
    ".step{fill:#0d2f73}"
    ".drag-step{fill:#8a3300}"
    // A mark's group carries its kind's class too: its labels keep their own look.
    "text{fill:#1d2330;stroke:none}"
    ".number,.caption{font-weight:bold}"
    ".pause{fill:#4a5261}"
    ".note{fill:#d01c1c}";

// A dot for each point of a glide.
std::string StepMarker(std::string_view id) {
    // The name serves twice, as the id that StepDots refers to and as the dot's class in the
    // styles. With userSpaceOnUse the dots are equally large on a glide 2 wide and a drag 6 wide,
    // as markers otherwise scale with the stroke; refX and refY put the dot's centre on the point.
    const std::string name(id);
    return "<marker id=\"" + name +
           "\" markerUnits=\"userSpaceOnUse\" markerWidth=\"4\" markerHeight=\"4\" refX=\"2\" "
           "refY=\"2\"><circle class=\"" +
           name + "\" cx=\"2\" cy=\"2\" r=\"1.6\"/></marker>";
}

// The dots of a glide's points, as the attributes of its line.
std::string StepDots(std::string_view pathClass) {
    // SVG sets markers for the first point, the points between and the last one separately, so all
    // three attributes are needed to dot the whole line.
    const std::string url = pathClass == "drag" ? "url(#drag-step)" : "url(#step)";
    return " marker-start=\"" + url + "\" marker-mid=\"" + url + "\" marker-end=\"" + url + "\"";
}

std::string PointText(Point point) {
    return std::to_string(point.x) + ", " + std::to_string(point.y);
}

// `beyond` matters to a move alone; the other commands keep their shape wherever the pointer
// stands. Unknown, and a value outside the enumeration, leave the switch and become the diamond.
MarkShape ShapeOf(const CommandTrace& trace, bool beyond) {
    switch (trace.command.code) {
        case CommandCode::Move:
            return beyond ? MarkShape::Beyond : MarkShape::Target;
        case CommandCode::Click:
            return MarkShape::Click;
        case CommandCode::RightClick:
            return MarkShape::RightClick;
        case CommandCode::LeftDown:
            return MarkShape::Down;
        case CommandCode::LeftUp:
            return MarkShape::Up;
        case CommandCode::Unknown:
            break;
    }
    return MarkShape::Other;
}

// A move with the left button held is a drag; one of time 0 jumps without points between.
std::string_view PathClass(const CommandTrace& trace) {
    // The held button is tested first, so a drag of time 0 is still a "drag" and not a "jump".
    if (trace.leftHeld) return "drag";
    return trace.command.time > 0 ? "glide" : "jump";
}

class PictureWriter {
public:
    PictureWriter(std::ostream& out, const std::vector<ScreenArea>& monitors,
                  const std::vector<CommandTrace>& traces)
        : out_(out), monitors_(monitors), traces_(traces), view_(monitors, traces) {
        const PictureBox& content = view_.Content();
        // The legend's strip comes below the bottom margin. One monitor of 1920 by 1080 at 0, 0
        // with all points on it gives a page from -56, -56 to 1976, 1176.
        page_ = {content.left - kMargin, content.top - kMargin, content.right + kMargin,
                 content.bottom + kMargin + kLegendHeight};
        // A small screen still gets a page wide enough for the legend: at 800 by 600 the right
        // edge moves from 856 to 1004. The added room lies on the right only.
        page_.right = std::max(page_.right, page_.left + kLegendWidth);
    }

    void Write(std::string_view title) {
        // The one text here that comes from outside, so it is escaped before it is used, both as
        // the document's title and as the caption; the other texts are numbers and fixed words.
        const std::string escapedTitle = XmlText(title);
        out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << page_.Width()
             << "\" height=\"" << page_.Height() << "\" viewBox=\"" << page_.left << ' '
             << page_.top << ' ' << page_.Width() << ' ' << page_.Height()
             << "\" font-family=\"sans-serif\" font-size=\"14\">\n"
             << "<title>" << escapedTitle << "</title>\n"
             << "<defs><style>" << kPageStyles << MarkStyles() << "</style>" << StepMarker("step")
             << StepMarker("drag-step") << "</defs>\n"
             << "<rect class=\"background\" x=\"" << page_.left << "\" y=\"" << page_.top
             << "\" width=\"" << page_.Width() << "\" height=\"" << page_.Height() << "\"/>\n";
        WriteMonitors();
        WritePaths();
        WriteMarks();
        WriteLegend();
        // The caption's baseline lies halfway up the top margin, 28 above the content.
        out_ << "<text class=\"caption\" x=\"" << view_.Content().left << "\" y=\""
             << view_.Content().top - kMargin / 2 << "\">" << escapedTitle << "</text>\n"
             << "</svg>\n";
    }

private:
    void WriteMonitors() {
        out_ << "<g class=\"monitors\">\n";
        for (const ScreenArea& area : monitors_) {
            // Widened before the subtraction, so that the difference is not formed in the edges'
            // own type.
            const std::int64_t width = std::int64_t{area.right} - area.left;
            const std::int64_t height = std::int64_t{area.bottom} - area.top;
            out_ << "<rect class=\"monitor\" x=\"" << area.left << "\" y=\"" << area.top
                 << "\" width=\"" << width << "\" height=\"" << height << "\"/>"
                 << "<text class=\"monitor-label\" x=\"" << area.left + 10 << "\" y=\""
                 << area.bottom - 10 << "\">" << width << " \u00D7 " << height << " at "
                 << PointText({area.left, area.top}) << "</text>\n";
        }
        out_ << "</g>\n";
    }

    void WritePaths() {
        out_ << "<g class=\"paths\">\n";
        for (const CommandTrace& trace : traces_) {
            if (trace.command.code != CommandCode::Move) continue;
            const std::string_view pathClass = PathClass(trace);
            out_ << "<polyline id=\"path-" << trace.number << "\" class=\"" << pathClass
                 << "\" points=\"";
            // The path begins with the point where the pointer stood before the command, so the
            // line joins on to where the previous command left it. Each point goes through Place,
            // so a stretch far outside the monitors is drawn flattened along the edge of the
            // picture's reach.
            for (std::size_t i = 0; i < trace.path.size(); ++i) {
                const DrawnPoint at = view_.Place(trace.path[i]);
                out_ << (i == 0 ? "" : " ") << at.x << ',' << at.y;
            }
            out_ << '"';
            // A dot at each point: their spacing shows the glide's pace.
            if (pathClass != "jump") out_ << StepDots(pathClass);
            out_ << "/>\n";
        }
        out_ << "</g>\n";
    }

    void WriteMarks() {
        out_ << "<g class=\"marks\">\n";
        // A pack without commands has no first trace to take the start from; its picture shows the
        // monitors and the legend alone.
        if (!traces_.empty()) {
            const Point from = traces_.front().path.front();
            const DrawnPoint at = view_.Place(from);
            out_ << "<g class=\"start-point\">";
            WriteMarkShape(out_, MarkShape::Start, at);
            const std::string label = "start " + PointText(from);
            // Written before the commands' labels, so the start takes the first place at its point
            // and a command that ends there has its label one line lower.
            WriteLabelStart(at, label.size());
            out_ << label << "</text></g>\n";
        }
        for (const CommandTrace& trace : traces_) WriteMark(trace);
        out_ << "</g>\n";
    }

    void WriteMark(const CommandTrace& trace) {
        const bool beyond = TargetBeyondMonitors(trace, monitors_);
        const MarkShape shape = ShapeOf(trace, beyond);
        // A target beyond the monitors is marked where it was asked for; its note says where
        // the pointer stopped, which is where the next command goes on from.
        const DrawnPoint at = view_.Place(beyond ? trace.AskedTarget() : trace.End());
        out_ << "<g id=\"command-" << trace.number << "\" class=\"mark "
             << (beyond ? "move beyond" : MarkClass(shape)) << "\">";
        WriteMarkShape(out_, shape, at);
        const std::string number = std::to_string(trace.number);
        const std::string pause =
            trace.pauseMilliseconds > 0 ? std::to_string(trace.pauseMilliseconds) + " ms" : "";
        const std::string note = beyond
                                     ? "beyond every monitor: " + PointText(trace.AskedTarget()) +
                                           ", stops at " + PointText(trace.End())
                                     : "";
        WriteLabelStart(at, number.size() + 1 + pause.size() + 1 + note.size());
        out_ << "<tspan class=\"number\">" << number << "</tspan>";
        if (!pause.empty()) out_ << " <tspan class=\"pause\">" << pause << "</tspan>";
        if (!note.empty()) out_ << " <tspan class=\"note\">" << note << "</tspan>";
        out_ << "</text></g>\n";
    }

    // Labels at the same point stand one below the other; a label of `characters` that would
    // run off the page's right edge ends left of its mark instead.
    void WriteLabelStart(DrawnPoint at, std::size_t characters) {
        // A point seen for the first time starts at 0 in the map. For marks at y 500 the labels
        // get the baselines 491, 508 and 525. The text element opened here is left for the caller
        // to close.
        const std::int64_t below = labelsAt_[at]++;
        const std::int64_t y = at.y - kLabelUp + below * kLineHeight;
        const std::int64_t width = static_cast<std::int64_t>(characters) * kCharacterWidth;
        // On a page that ends at 1976, a label of 10 characters at x 1900 would reach 1900 + 13 +
        // 80 = 1993, so it is anchored by its end at 1887 instead.
        if (at.x + kLabelRight + width > page_.right) {
            out_ << "<text text-anchor=\"end\" x=\"" << at.x - kLabelRight << "\" y=\"" << y
                 << "\">";
        } else {
            out_ << "<text x=\"" << at.x + kLabelRight << "\" y=\"" << y << "\">";
        }
    }

    void WriteLegend() {
        // In the middle of the legend's strip, 20 above the page's bottom edge; the samples are
        // centred 5 higher, at about half the height of the letters.
        const std::int64_t baseline = view_.Content().bottom + kMargin + kLegendHeight / 2;
        const std::int64_t middle = baseline - 5;
        std::int64_t x = page_.left + 16;
        out_ << "<g class=\"legend\">";
        for (const std::string_view line : {"glide", "drag", "jump"}) {
            out_ << "<polyline class=\"" << line << "\" points=\"" << x << ',' << middle << ' '
                 << x + 24 << ',' << middle << '"';
            // The sample has just two points, so its dots stand at its ends.
            if (line != "jump") out_ << StepDots(line);
            out_ << "/>";
            x = WriteLegendText(x + 30, baseline, line);
        }
        constexpr std::pair<MarkShape, std::string_view> kMarks[] = {
            {MarkShape::Click, "click"},        {MarkShape::RightClick, "right click"},
            {MarkShape::Down, "left down"},     {MarkShape::Up, "left up"},
            {MarkShape::Other, "does nothing"}, {MarkShape::Beyond, "beyond every monitor"},
        };
        for (const auto& [shape, text] : kMarks) {
            // The same function draws the marks of the commands, so a changed shape shows in the
            // legend as well.
            WriteMarkShape(out_, shape, {x + 10, middle});
            x = WriteLegendText(x + 24, baseline, text);
        }
        out_ << "</g>\n";
    }

    // Returns where the next item starts.
    std::int64_t WriteLegendText(std::int64_t x, std::int64_t baseline, std::string_view text) {
        out_ << "<text x=\"" << x << "\" y=\"" << baseline << "\">" << text << "</text>";
        // The width is an estimate from the count of bytes, which equals the characters as long as
        // the legend's words are ASCII. "click" moves the next item 5 * 8 + 18 = 58 on.
        return x + static_cast<std::int64_t>(text.size()) * kCharacterWidth + 18;
    }

    std::ostream& out_;
    const std::vector<ScreenArea>& monitors_;
    const std::vector<CommandTrace>& traces_;
    PictureView view_;
    PictureBox page_;
    // How many labels already stand at each drawn point. Keyed by the place drawn, so that
    // different far points pulled in to the same spot share one stack.
    std::map<DrawnPoint, std::int64_t> labelsAt_;
};

}  // namespace

void WritePackPicture(std::ostream& out, std::string_view title,
                      const std::vector<ScreenArea>& monitors,
                      const std::vector<CommandTrace>& traces) {
    PictureWriter(out, monitors, traces).Write(title);
}

}  // namespace kursomat::check
