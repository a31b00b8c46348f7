/*
 * Builds one HTML page from a BalanceReport: a chart of win rates over all levels, two charts over
 * time for each level, and a table with a row for each level and lineup. The parts are joined as
 * strings with the SVG inline, so the page needs no other file. Colours go by index: a cell takes
 * the colour of its position in its level and the legend that of the position in lineups(), so
 * both must keep the same order.
 */
#include "sim/BalanceCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "sim/BalanceReport.h"
#include "sim/BattleFigures.h"

namespace {

const char* Colour(size_t lineup) {
    static const char* kColours[] = {"#1f6fb4", "#2a9d3a", "#e07b12", "#c8302c", "#7b52ab", "#6b6b6b"};
    // Six colours, then they repeat: index 6 gets the colour of index 0.
    return kColours[lineup % (sizeof kColours / sizeof *kColours)];
}

std::string Num(double v) {
    char text[32];
    // A finite value that fits ends in a point and one digit, and OverTime counts on that when it
    // cuts the last two characters off its labels.
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string Escape(const std::string& text) {
    std::string out;
    // One pass over the input, so the & of a replacement is not escaped again. Bytes of multi-byte
    // UTF-8 characters never equal these four and pass unchanged.
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// A step that gives four to eight grid lines up to `top`.
double NiceStep(double top) {
    // Takes the smallest listed step that covers `top` in at most eight steps: for 130, a step of
    // 10 would need 13, while 20 needs 6.5, so 20 is returned.
    double step = 1;
    for (double s : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 5000.0})
        if (top / s <= 8) return s;
        else step = s;
    // Only a `top` above 40000 gets here, with `step` at 5000, so the result is 10000.
    return step * 2;
}

// Only `text` is escaped. `anchor` and `extra` go into the tag as they are, and `extra` has to
// begin with a space.
std::string Text(double x, double y, const std::string& text, const char* anchor = "middle", const char* extra = "") {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" + Escape(text) +
           "</text>";
}

// The margins round a plot, in SVG units. Width and height have no default, so set both before
// calling PlotW or PlotH.
struct Frame {
    double left = 48, right = 12, top = 28, bottom = 34;
    double width, height;
    double PlotW() const { return width - left - right; }
    double PlotH() const { return height - top - bottom; }
};

std::string Legend(const BalanceReport& r, double x, double y) {
    std::string s;
    for (size_t i = 0; i < r.lineups().size(); ++i) {
        double lx = x + static_cast<double>(i) * 84;
        // `y` is the baseline of the text, so the swatch starts 9 above it and ends 1 below.
        s += "<rect x=\"" + Num(lx) + "\" y=\"" + Num(y - 9) + "\" width=\"12\" height=\"10\" fill=\"" + Colour(i) + "\"/>";
        s += Text(lx + 16, y, r.lineups()[i], "start");
    }
    return s;
}

std::string WinRates(const BalanceReport& r) {
    Frame f;
    f.width = 820;
    f.height = 300;
    // The larger top margin makes room for the title at 16 and the legend at 32.
    f.top = 40;
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(f.width) + "\" height=\"" + Num(f.height) +
                    "\" font-family=\"sans-serif\" font-size=\"11\">";
    s += Text(f.left, 16, "Win rate per level and lineup (bars); the kept band (black marks)", "start", " font-size=\"13\"");
    s += Legend(r, f.left, 32);
    // SVG's y grows downwards, so the value is turned over. The plot is 300 - 40 - 34 = 226 high,
    // which puts 100% at 40, 50% at 153 and 0% at 266.
    auto y = [&](double v) { return f.top + f.PlotH() * (1 - v / 100); };
    for (int g = 0; g <= 100; g += 20) {
        s += "<line x1=\"" + Num(f.left) + "\" x2=\"" + Num(f.width - f.right) + "\" y1=\"" + Num(y(g)) + "\" y2=\"" +
             Num(y(g)) + "\" stroke=\"#ddd\"/>";
        s += Text(f.left - 6, y(g) + 4, std::to_string(g) + "%", "end");
    }
    // The lower bound of 1 here and in the next line avoids a division by zero for an empty
    // report.
    size_t levels = r.levels().size(), lineups = std::max<size_t>(1, r.lineups().size());
    double group = f.PlotW() / static_cast<double>(std::max<size_t>(1, levels));
    // Bars share 80% of a group, with 10% free on each side. With 10 levels and 4 lineups a group
    // is 76 wide and each bar's slot 15.2, of which the bar fills nine tenths.
    double bar = group * 0.8 / static_cast<double>(lineups);
    for (size_t li = 0; li < levels; ++li) {
        const auto& level = r.levels()[li];
        double gx = f.left + group * static_cast<double>(li) + group * 0.1;
        for (size_t ci = 0; ci < level.cells.size(); ++ci) {
            const auto& c = level.cells[ci];
            double x = gx + bar * static_cast<double>(ci);
            // A rect is placed by its top edge, so it starts at the win rate and reaches down to
            // the 0% line. Browsers show the title element as a tooltip.
            s += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y(c.winRate)) + "\" width=\"" + Num(bar * 0.9) + "\" height=\"" +
                 Num(y(0) - y(c.winRate)) + "\" fill=\"" + Colour(ci) + "\"><title>level " + std::to_string(level.level) +
                 " " + Escape(c.lineup) + ": " + Num(c.winRate) + "%</title></rect>";
            if (c.band.kept) {
                // The band as a bracket over the bar: its bounds as ticks joined by a thin line.
                double mid = x + bar * 0.45;
                // A missed band is drawn in red.
                const char* stroke = c.band.met ? "#000" : "#d00";
                s += "<line x1=\"" + Num(mid) + "\" x2=\"" + Num(mid) + "\" y1=\"" + Num(y(c.band.minWin)) + "\" y2=\"" +
                     Num(y(c.band.maxWin)) + "\" stroke=\"" + stroke + "\" stroke-width=\"1\"/>";
                for (double v : {c.band.minWin, c.band.maxWin})
                    s += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x + bar * 0.9) + "\" y1=\"" + Num(y(v)) + "\" y2=\"" +
                         Num(y(v)) + "\" stroke=\"" + stroke + "\" stroke-width=\"2\"/>";
            }
        }
        // `gx` already includes the free 10%, so another 40% reaches the middle of the group.
        s += Text(gx + group * 0.4, f.height - f.bottom + 16, "level " + std::to_string(level.level));
    }
    return s + "</svg>";
}

// One figure over time for every lineup of a level: the median as a line, the quartiles as a band.
std::string OverTime(const BalanceReport& r, const BalanceReport::Level& level, bool sun) {
    Frame f;
    f.width = 400;
    f.height = 230;
    f.top = 40;
    // Starting at 1 keeps the scale above zero when the series are empty or hold only zeros, since
    // `y` divides by `top`.
    double end = 0, top = 1;
    for (const auto& c : level.cells) {
        const auto& series = sun ? c.sun : c.alive;
        // Sample i stands at i * kSampleEvery, so n samples span n - 1 intervals. The size test
        // keeps the unsigned subtraction from wrapping for an empty series.
        end = std::max(end, static_cast<double>(series.size() > 0 ? series.size() - 1 : 0) * BattleFigures::kSampleEvery);
        // The upper quartile sets the scale, not the median, so that the whole band fits.
        for (const auto& p : series) top = std::max(top, p.high);
    }
    // With one sample or none `end` would be 0, and `x` divides by it.
    end = std::max(end, BattleFigures::kSampleEvery);
    double step = NiceStep(top);
    // Rounded up to a whole step so that the highest grid line lies on the plot's edge: 130 with a
    // step of 20 becomes 140.
    top = std::ceil(top / step) * step;
    auto x = [&](double t) { return f.left + f.PlotW() * t / end; };
    auto y = [&](double v) { return f.top + f.PlotH() * (1 - v / top); };
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(f.width) + "\" height=\"" + Num(f.height) +
                    "\" font-family=\"sans-serif\" font-size=\"11\">";
    s += Text(f.left, 16, "Level " + std::to_string(level.level) + (sun ? ": sun over time" : ": monsters alive over time"),
              "start", " font-size=\"13\"");
    // The small allowance keeps the last line when repeated adding leaves `g` a hair above `top`.
    for (double g = 0; g <= top + 1e-9; g += step) {
        s += "<line x1=\"" + Num(f.left) + "\" x2=\"" + Num(f.width - f.right) + "\" y1=\"" + Num(y(g)) + "\" y2=\"" +
             Num(y(g)) + "\" stroke=\"#ddd\"/>";
        // Steps are whole numbers, so cutting the last two characters loses nothing: "40.0"
        // becomes "40".
        s += Text(f.left - 6, y(g) + 4, Num(g).substr(0, Num(g).size() - 2), "end");
    }
    // `end` is not rounded up as `top` is, so the last label can stop short of the right edge: an
    // end of 95 gets a step of 20 and labels from 0 to 80.
    double tStep = NiceStep(end);
    for (double t = 0; t <= end + 1e-9; t += tStep)
        s += Text(x(t), f.height - f.bottom + 14, Num(t).substr(0, Num(t).size() - 2) + (t == 0 ? " s" : ""));
    for (size_t ci = 0; ci < level.cells.size(); ++ci) {
        const auto& series = sun ? level.cells[ci].sun : level.cells[ci].alive;
        // The pop_back calls below need text to cut, which an empty series would not give.
        if (series.empty()) continue;
        std::string band, line;
        // The upper edge runs left to right and the lower edge then runs back, so the points form
        // one closed outline.
        for (size_t i = 0; i < series.size(); ++i)
            band += Num(x(static_cast<double>(i) * BattleFigures::kSampleEvery)) + "," + Num(y(series[i].high)) + " ";
        // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
        // and the loop ends there.
        for (size_t i = series.size(); i-- > 0;)
            band += Num(x(static_cast<double>(i) * BattleFigures::kSampleEvery)) + "," + Num(y(series[i].low)) + " ";
        for (size_t i = 0; i < series.size(); ++i)
            line += Num(x(static_cast<double>(i) * BattleFigures::kSampleEvery)) + "," + Num(y(series[i].median)) + " ";
        band.pop_back();
        line.pop_back();
        // The band goes in before its line, because later SVG elements are painted over earlier
        // ones.
        s += "<polygon points=\"" + band + "\" fill=\"" + Colour(ci) + "\" fill-opacity=\"0.18\" stroke=\"none\"/>";
        s += "<polyline points=\"" + line + "\" fill=\"none\" stroke=\"" + Colour(ci) + "\" stroke-width=\"1.6\"/>";
    }
    // Drawn after the bands and lines so that the zero line stays visible over them.
    s += "<line x1=\"" + Num(f.left) + "\" x2=\"" + Num(f.width - f.right) + "\" y1=\"" + Num(y(0)) + "\" y2=\"" +
         Num(y(0)) + "\" stroke=\"#888\"/>";
    s += Legend(r, f.left, 32);
    return s + "</svg>";
}

std::string Table(const BalanceReport& r) {
    std::string s = "<table><tr><th>level</th><th>lineup</th><th>won</th><th>victory s (median, min-max)</th>"
                    "<th>sun earned</th><th>sun spent</th><th>plants lost</th><th>losses: first through (median s)</th><th>lost at (median s)</th>"
                    "<th>band</th></tr>";
    for (const auto& level : r.levels())
        for (const auto& c : level.cells) {
            // A dash stands for a figure that does not exist: here a band that is not kept, below
            // a time with a count of 0.
            std::string band = "-";
            if (c.band.kept)
                band = Num(c.band.minWin) + "% to " + Num(c.band.maxWin) + "%: " + (c.band.met ? "met" : "<b>missed</b>");
            s += "<tr><td>" + std::to_string(level.level) + "</td><td>" + Escape(c.lineup) + "</td><td>" +
                 std::to_string(c.wins) + "/" + std::to_string(c.battles) + " (" + Num(c.winRate) + "%)</td><td>" +
                 (c.victoryTime.count ? Num(c.victoryTime.median) + " (" + Num(c.victoryTime.min) + "-" +
                                            Num(c.victoryTime.max) + ")"
                                      : "-") +
                 "</td><td>" + Num(c.sunEarned.median) + "</td><td>" + Num(c.sunSpent.median) + "</td><td>" +
                 Num(c.plantsLost.median) + "</td><td>" + (c.throughTime.count ? Num(c.throughTime.median) : "-") + "</td><td>" +
                 (c.defeatTime.count ? Num(c.defeatTime.median) : "-") + "</td><td>" + band + "</td></tr>";
        }
    return s + "</table>";
}

}  // namespace

std::string BalanceCharts::Page(const BalanceReport& r) {
    std::string s = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>lanehold balance</title><style>"
                    "body{font-family:sans-serif;margin:16px;color:#222}svg{margin:4px 8px 8px 0}"
                    "table{border-collapse:collapse;font-size:12px}td,th{border:1px solid #ccc;padding:2px 6px;"
                    "text-align:right}th{background:#f2f2f2}.level{display:flex;flex-wrap:wrap}</style></head><body>\n";
    s += "<h1>Balance: " + std::to_string(r.levels().size()) + " levels, " + std::to_string(r.seeds()) + " seeds</h1>\n";
    // Met bands are worked out from the other two counts: 12 kept with 3 missed reads "9 of 12".
    s += "<p>Bands met: " + std::to_string(r.BandsKept() - r.BandsMissed()) + " of " + std::to_string(r.BandsKept()) +
         ".</p>\n";
    s += WinRates(r) + "\n";
    for (const auto& level : r.levels()) {
        // The flag picks the series: first the monsters alive, then the sun.
        s += "<div class=\"level\">" + OverTime(r, level, false) + OverTime(r, level, true) + "</div>\n";
    }
    s += Table(r) + "\n</body></html>\n";
    return s;
}
