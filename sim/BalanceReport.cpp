/*
 * Gathers the flat list of battles into one cell per level and lineup, and gives the result out as
 * a text table or as JSON. The constructor does all the reckoning: it picks each cell's battles,
 * sorts their figures into lists, reduces the lists to spreads and holds the win rate against the
 * level's band. The other methods only read the finished cells, so the table, the JSON and the
 * missed-band count agree. Cells keep pointers to the caller's battles, and Json reads through
 * them, so those battles must outlive the report.
 */
#include "sim/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "data/Catalogues.h"

namespace {

// Used for the JSON only; bands are judged on the unrounded rate.
double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// The value at fraction q of the sorted values, between neighbours where it falls between them.
double Quantile(const std::vector<double>& sorted, double q) {
    // Needs at least one value, since size() - 1 would wrap round on an empty list. For 10, 20,
    // 40, 50 and q = 0.25 the position is 0.75, so the result is 10 + (20 - 10) * 0.75 = 17.5.
    double at = q * static_cast<double>(sorted.size() - 1);
    size_t below = static_cast<size_t>(std::floor(at));
    // Held to the last index, which matters for a single value and for q = 1.
    size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// `format` must take exactly one double; text beyond 63 characters is cut.
std::string Format(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// For display only: 18 wins of 19 is 94.74 and reads "95%", yet it does not meet a minimum of 95.
std::string Percent(double v) { return Format("%.0f%%", v); }

nlohmann::ordered_json SpreadJson(const BalanceReport::Spread& s) {
    // Null sets "no such battles" apart from a true zero, as for the victory time of a lineup that
    // never won.
    if (s.count == 0) return nullptr;
    return {{"median", Round4(s.median)}, {"q1", Round4(s.low)}, {"q3", Round4(s.high)},
            {"min", Round4(s.min)},       {"max", Round4(s.max)}, {"count", s.count}};
}

nlohmann::ordered_json SeriesJson(const std::vector<BalanceReport::Spread>& series) {
    // The other three copy the empty array. Left at their default they would be null, and a series
    // without samples would come out as null instead of [].
    nlohmann::ordered_json median = nlohmann::ordered_json::array(), q1 = median, q3 = median, going = median;
    for (const auto& s : series) {
        median.push_back(Round4(s.median));
        q1.push_back(Round4(s.low));
        q3.push_back(Round4(s.high));
        // The number of battles behind this sample, which falls as the shorter battles end.
        going.push_back(s.count);
    }
    return {{"median", median}, {"q1", q1}, {"q3", q3}, {"battles", going}};
}

// Text padded with spaces to `width` columns (every cell of the table is ASCII).
std::string Pad(std::string text, size_t width) {
    // Longer text is not cut, so it pushes the rest of its row to the right.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string BandText(const BalanceReport::Band& b) {
    if (!b.kept) return "-";
    // A bound that cannot be missed is left out: 60 to 100 reads ">= 60%", 0 to 30 reads "<= 30%"
    // and 40 to 70 reads "40%-70%".
    std::string range = b.maxWin >= 100 ? ">= " + Percent(b.minWin)
                        : b.minWin <= 0 ? "<= " + Percent(b.maxWin)
                                        : Percent(b.minWin) + "-" + Percent(b.maxWin);
    return range + (b.met ? " met" : " MISSED");
}

}  // namespace

// Takes the values by copy because it sorts them. An empty list gives a count of 0, which callers
// test before they show the other fields as real figures.
BalanceReport::Spread BalanceReport::SpreadOf(std::vector<double> values) {
    Spread s;
    s.count = static_cast<int>(values.size());
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.median = Quantile(values, 0.5);
    s.low = Quantile(values, 0.25);
    s.high = Quantile(values, 0.75);
    s.min = values.front();
    s.max = values.back();
    return s;
}

BalanceReport::BalanceReport(const BalancePlan& plan, const Catalogues& catalogues,
                             const std::vector<BalanceRun::Battle>& battles)
    : lineups_(plan.lineups), seeds_(plan.seeds) {
    for (int level : plan.levels) {
        // Levels are numbered from 1 and must exist in the catalogues; ParseLevels ensures this
        // for the command.
        const DataLevel::Level& data = catalogues.levels.levels[static_cast<size_t>(level - 1)];
        Level l{level, data.NumberRow, data.MonsterCount(), {}};
        for (const std::string& lineup : plan.lineups) {
            Cell c;
            c.level = level;
            c.lineup = lineup;
            c.throughRows.assign(5, 0);
            // `b` has to be a reference, as its address is kept. The order of `battles` carries
            // over to the per-seed list in the JSON.
            for (const auto& b : battles)
                if (b.level == level && b.lineup == lineup && b.error.empty()) c.played.push_back(&b);
            c.battles = static_cast<int>(c.played.size());
            std::vector<double> victory, defeat, earned, spent, lost, through;
            size_t samples = 0;
            for (const BalanceRun::Battle* b : c.played) {
                const BattleFigures& f = b->figures;
                // Every battle that is not a win counts as a loss, however it ended.
                if (f.Won()) {
                    ++c.wins;
                    victory.push_back(f.endTime);
                } else {
                    defeat.push_back(f.endTime);
                    // A negative time means that nothing got through. Only lost battles are
                    // counted here, to match the "losses" column of the table.
                    if (f.firstThroughTime >= 0) {
                        through.push_back(f.firstThroughTime);
                        if (f.firstThroughRow >= 0 && f.firstThroughRow < 5)
                            ++c.throughRows[static_cast<size_t>(f.firstThroughRow)];
                    }
                }
                earned.push_back(f.sunEarned);
                spent.push_back(f.sunSpent);
                lost.push_back(f.plantsLost);
                // The longest battle sets the length of the cell's series.
                samples = std::max(samples, f.alive.size());
            }
            // A cell without battles gets 0 instead of a division by zero.
            c.winRate = c.battles ? 100.0 * c.wins / c.battles : 0;
            c.victoryTime = SpreadOf(victory);
            c.sunEarned = SpreadOf(earned);
            c.sunSpent = SpreadOf(spent);
            c.plantsLost = SpreadOf(lost);
            c.throughTime = SpreadOf(through);
            c.defeatTime = SpreadOf(defeat);
            // Each sample is taken over the battles that lasted that long. With battles of 30 and
            // 50 samples, the first 30 spreads have a count of 2 and the last 20 a count of 1.
            // `sun` is read under the size of `alive`, so a battle must record both together.
            for (size_t i = 0; i < samples; ++i) {
                std::vector<double> alive, sun;
                for (const BalanceRun::Battle* b : c.played)
                    if (i < b->figures.alive.size()) {
                        alive.push_back(b->figures.alive[i]);
                        sun.push_back(b->figures.sun[i]);
                    }
                c.alive.push_back(SpreadOf(alive));
                c.sun.push_back(SpreadOf(sun));
            }
            for (const DataLevel::Band& band : data.bands)
                if (band.lineup == lineup) {
                    c.band = {true, band.minWin, band.maxWin, false};
                    // A share of battles is met within a hair of the bounds: 19 of 20 is 95 % exactly.
                    c.band.met = c.battles > 0 && c.winRate >= band.minWin - 1e-6 && c.winRate <= band.maxWin + 1e-6;
                }
            l.cells.push_back(std::move(c));
        }
        levels_.push_back(std::move(l));
    }
}

// Counts only bands whose lineup was played, so a run limited to some levels or lineups has a
// smaller total than the content.
int BalanceReport::BandsKept() const {
    int n = 0;
    for (const Level& l : levels_)
        for (const Cell& c : l.cells) n += c.band.kept;
    return n;
}

// BalanceCommand::Run takes its exit code from this. `kept` has to be tested too, because a cell
// without a band is not a miss.
int BalanceReport::BandsMissed() const {
    int n = 0;
    for (const Level& l : levels_)
        for (const Cell& c : l.cells) n += c.band.kept && !c.band.met;
    return n;
}

void BalanceReport::WriteTable(std::ostream& out) const {
    for (const Level& l : levels_) {
        out << "level " << l.level << ": " << l.lanes << (l.lanes == 1 ? " lane, " : " lanes, ") << l.monsters
            << " monsters, " << seeds_ << (seeds_ == 1 ? " seed\n" : " seeds\n");
        // These widths must match those of the rows below, or the headings drift off their
        // columns.
        out << "  " << Pad("lineup", 10) << Pad("won", 14) << Pad("victory s (min-max)", 22) << Pad("sun earned", 12)
            << Pad("sun spent", 11) << Pad("plants lost", 13) << Pad("losses: first through, lost", 36) << "band\n";
        for (const Cell& c : l.cells) {
            std::string won = std::to_string(c.wins) + "/" + std::to_string(c.battles) + " " + Percent(c.winRate);
            std::string victory = c.victoryTime.count ? Format("%.1f", c.victoryTime.median) + " (" +
                                                            Format("%.1f", c.victoryTime.min) + "-" +
                                                            Format("%.1f", c.victoryTime.max) + ")"
                                                      : "-";
            std::string through = "-";
            if (c.throughTime.count) {
                // On a tie the lowest row is named. The share is of all losses: with 8 losses and
                // rows 0, 1, 5, 2, 0 the text is "row 2 (5/8)".
                auto most = std::max_element(c.throughRows.begin(), c.throughRows.end());
                through = Format("%.1f s", c.throughTime.median);
                // Stays out when no loss had a row from 0 to 4, though the time is still shown.
                if (*most > 0)
                    through += " row " + std::to_string(most - c.throughRows.begin()) + " (" + std::to_string(*most) +
                               "/" + std::to_string(c.battles - c.wins) + ")";
            }
            // Losses where nothing got through read "-, lost 101.0 s".
            if (c.defeatTime.count) through += ", lost " + Format("%.1f s", c.defeatTime.median);
            out << "  " << Pad(c.lineup, 10) << Pad(won, 14) << Pad(victory, 22)
                << Pad(Format("%.0f", c.sunEarned.median), 12) << Pad(Format("%.0f", c.sunSpent.median), 11)
                << Pad(Format("%.0f", c.plantsLost.median), 13) << Pad(through, 36) << BandText(c.band) << "\n";
        }
    }
    int kept = BandsKept(), missed = BandsMissed();
    // Two misses out of nine read, for example, "bands: 7 of 9 met; missed: level 3 modest (35%)
    // level 5 weak (0%)".
    out << "bands: " << kept - missed << " of " << kept << " met";
    if (missed) {
        out << "; missed:";
        for (const Level& l : levels_)
            for (const Cell& c : l.cells)
                if (c.band.kept && !c.band.met)
                    out << " level " << l.level << " " << c.lineup << " (" << Percent(c.winRate) << ")";
    }
    out << "\n";
}

nlohmann::ordered_json BalanceReport::Json() const {
    using nlohmann::ordered_json;
    ordered_json levels = ordered_json::array();
    for (const Level& l : levels_) {
        ordered_json cells = ordered_json::array();
        for (const Cell& c : l.cells) {
            ordered_json battles = ordered_json::array();
            for (const BalanceRun::Battle* b : c.played) {
                const BattleFigures& f = b->figures;
                ordered_json through = nullptr;
                // Given for won battles as well, unlike the cell's own "firstThrough", which
                // covers losses only.
                if (f.firstThroughTime >= 0) through = {{"row", f.firstThroughRow}, {"t", Round4(f.firstThroughTime)}};
                battles.push_back({{"seed", b->seed},
                                   {"end", f.end},
                                   {"t", Round4(f.endTime)},
                                   {"sunEarned", f.sunEarned},
                                   {"sunSpent", f.sunSpent},
                                   {"plantsLost", f.plantsLost},
                                   {"firstThrough", through}});
            }
            // Null marks a lineup that the level keeps no band for.
            ordered_json band = nullptr;
            if (c.band.kept) band = {{"minWin", Round4(c.band.minWin)}, {"maxWin", Round4(c.band.maxWin)}, {"met", c.band.met}};
            cells.push_back({{"lineup", c.lineup},
                             {"battles", c.battles},
                             {"wins", c.wins},
                             {"winRate", Round4(c.winRate)},
                             {"band", band},
                             {"victoryTime", SpreadJson(c.victoryTime)},
                             {"sunEarned", SpreadJson(c.sunEarned)},
                             {"sunSpent", SpreadJson(c.sunSpent)},
                             {"plantsLost", SpreadJson(c.plantsLost)},
                             {"firstThrough", {{"t", SpreadJson(c.throughTime)}, {"rows", c.throughRows}}},
                             {"defeatTime", SpreadJson(c.defeatTime)},
                             {"alive", SeriesJson(c.alive)},
                             {"sun", SeriesJson(c.sun)},
                             {"perSeed", battles}});
        }
        levels.push_back({{"level", l.level}, {"lanes", l.lanes}, {"monsters", l.monsters}, {"lineups", cells}});
    }
    // "sampleEvery" is the step between entries of the "alive" and "sun" series, so a reader can
    // place them in time.
    return {{"seeds", seeds_},
            {"lineups", lineups_},
            {"sampleEvery", BattleFigures::kSampleEvery},
            {"bands", {{"kept", BandsKept()}, {"missed", BandsMissed()}}},
            {"levels", levels}};
}
