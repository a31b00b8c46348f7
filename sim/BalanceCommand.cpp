/*
 * Turns the options of one balance run into a plan, has the battles played and passes the results
 * on as a table, optional files and an exit code. Run checks the content, seeds, levels and
 * lineups before it plays anything, and the first check that fails ends it through `refuse`. Bad
 * level text throws from Number or ParseLevels, and Run turns that into a refusal too. A
 * BalanceReport built from the battles then supplies everything printed or written, and its missed
 * bands decide the final exit code.
 */
#include "sim/BalanceCommand.h"

#include <sched.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "data/Catalogues.h"
#include "sim/BalanceCharts.h"
#include "sim/BalanceLineup.h"
#include "sim/BalanceReport.h"
#include "sim/BalanceRun.h"
#include "sim/ErrorText.h"

namespace {

constexpr int kExitMissed = 1;
constexpr int kExitRefused = 2;
constexpr int kMaxSeeds = 100000;

// Accepts digits only. std::stoi alone would take " 3", "+3" or the 2 of "2-3", so both its stop
// position and the characters are checked; a number too large for int throws there and leaves
// `used` at 0, which ends in the same message.
int Number(const std::string& text, const std::string& whole) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size() || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("\"" + Shown(whole) + "\" is not a list of levels (for example 1-10 or 1,4,7-9)");
    return v;
}

// Keeps empty parts: "1,,3" gives "1", "" and "3", so a stray comma reaches the caller's check and
// is refused instead of being skipped.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushed before the result is read, because a full disk may only show once the buffer is
    // written out. A file that did not open also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace

std::vector<int> BalanceCommand::ParseLevels(const std::string& text, int count) {
    std::vector<int> levels;
    auto add = [&](int level) {
        if (level < 1 || level > count)
            throw std::invalid_argument("there is no level " + std::to_string(level) + " (the content has levels 1 to " +
                                        std::to_string(count) + ")");
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
    };
    for (const std::string& part : Split(text)) {
        size_t dash = part.find('-');
        if (dash == std::string::npos) {
            add(Number(part, text));
            continue;
        }
        int first = Number(part.substr(0, dash), text), last = Number(part.substr(dash + 1), text);
        if (first > last) throw std::invalid_argument("\"" + Shown(part) + "\" runs backwards");
        // Both ends go through the range check before the loop, so "1-2000000000" is refused at
        // once. The order this leaves (1, 4, 2, 3 for "1-4") is put right by the sort below.
        add(first);
        add(last);
        for (int level = first + 1; level < last; ++level) add(level);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

int BalanceCommand::AvailableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

int BalanceCommand::Run(const Options& o, std::ostream& out, std::ostream& err) {
    auto refuse = [&](const std::string& why) {
        err << "lanehold balance: " << OneLine(why) << "\n";
        return kExitRefused;
    };
    std::error_code ec;
    std::filesystem::path content = std::filesystem::absolute(o.content, ec);
    std::vector<std::string> problems;
    std::unique_ptr<Catalogues> catalogues = Catalogues::Load(content, problems);
    // A band for an unknown lineup would match no cell of the report and silently go unchecked, so
    // it stops the run here.
    if (catalogues)
        for (std::string& p : BalanceLineup::BandProblems(*catalogues)) problems.push_back(std::move(p));
    if (!problems.empty())
        return refuse(Shown(content.string(), 300) + ": " + Shown(problems.front(), 300) +
                      (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) +
                                                 " more; lanehold validate lists them)"
                                           : ""));
    BalancePlan plan;
    plan.content = content;
    plan.seeds = o.seeds;
    plan.keep = o.keep;
    plan.jobs = o.jobs > 0 ? o.jobs : AvailableCores();
    if (o.seeds < 1 || o.seeds > kMaxSeeds)
        return refuse("--seeds: must be 1 to " + std::to_string(kMaxSeeds) + ", found " + std::to_string(o.seeds));
    int count = static_cast<int>(catalogues->levels.levels.size());
    try {
        // With 10 levels the default is "1-10". Content with no levels gives "1-0", which is
        // refused as running backwards.
        plan.levels = ParseLevels(o.levels.empty() ? "1-" + std::to_string(count) : o.levels, count);
    } catch (const std::invalid_argument& e) {
        return refuse(std::string("--levels: ") + e.what());
    }
    if (o.lineups.empty()) plan.lineups = BalanceLineup::Names();
    else
        for (const std::string& name : Split(o.lineups)) {
            if (!BalanceLineup::Known(name))
                return refuse("--lineups: no lineup \"" + Shown(name) + "\" (" + BalanceLineup::List() + ")");
            // A lineup named twice is kept once; the order typed is the order of the report.
            if (std::find(plan.lineups.begin(), plan.lineups.end(), name) == plan.lineups.end())
                plan.lineups.push_back(name);
        }

    auto started = std::chrono::steady_clock::now();
    std::vector<BalanceRun::Battle> battles;
    try {
        battles = BalanceRun::Play(plan, *catalogues);
    } catch (const std::exception& e) {
        return refuse(std::string("--keep: ") + e.what());
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // One failed battle refuses the whole run before the table is printed, so no win rate rests on
    // fewer seeds than asked for.
    for (const BalanceRun::Battle& b : battles)
        if (!b.error.empty())
            return refuse("level " + std::to_string(b.level) + " " + b.lineup + " seed " + std::to_string(b.seed) +
                          ": " + b.error);

    // The report points into `battles`, which must stay alive and unchanged while it is used.
    BalanceReport report(plan, *catalogues, battles);
    report.WriteTable(out);
    if (!o.out.empty()) {
        // The error code is not read: if the folder could not be made, the writes below fail and
        // report it.
        std::filesystem::create_directories(o.out, ec);
        if (!WriteFile(o.out / "balance.json", report.Json().dump(1) + "\n") ||
            !WriteFile(o.out / "balance.html", BalanceCharts::Page(report)))
            return refuse("--out: cannot write to " + Shown(o.out.string(), 300));
    }
    char took[160];
    std::snprintf(took, sizeof took, "lanehold balance: %zu battles on %d threads in %.1f s\n", battles.size(),
                  std::min<int>(plan.jobs, static_cast<int>(battles.size())), seconds);
    err << took;
    return report.BandsMissed() ? kExitMissed : 0;
}
