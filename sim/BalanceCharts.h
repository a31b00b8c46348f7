#pragma once
#include <string>

class BalanceReport;

// balance.html: one page of inline SVG charts, no script and no file beside it: the win rate per level
// and lineup against the kept bands, and per level the monsters alive and the sun over time (the
// median of the battles still going, with the band between the quartiles), then the figures as a table.
class BalanceCharts {
public:
    static std::string Page(const BalanceReport& report);
};
