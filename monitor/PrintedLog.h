#pragma once

#include <string>

// How a printed log stretch of Z points (the graph's points) is paged: page
// 1 is the graph, then tables of 40 rows, one point's sample a row.
namespace printedlog {

inline constexpr int kRowsPerPage = 40;

// ⌈Z / 40⌉ table pages after the graph page.
int PageCount(int points);
// Rows of table page p (2 on): 40, or on the last page what is left plus the
// sample at the graph's right edge.
int RowCount(float points, int page);
// A row's time, "h:mm:ss.hh" of the milliseconds.
std::string TimeText(int milliseconds);

}  // namespace printedlog
