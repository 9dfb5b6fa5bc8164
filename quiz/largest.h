// The largest-lake quiz: a country, and ten lakes of its largest lake's region.
#pragma once

#include "quiz/state.h"

#include <vector>

// For each country of the list, the index of the last lake in table order
// that names it as its largest lake, or -1 when no lake does.
std::vector<int32_t> LargestLakes(const TLakes& lakes, const TCountries& countries);

// The countries a largest-lake quiz can ask: those with a largest lake.
int32_t AskableCountries(const std::vector<int32_t>& largest);

// LargestLakes of the state's tables, worked out once.
const std::vector<int32_t>& LargestLakesOf(TQuizState& s);

// Fills the lake list with the answer lake and up to nine other lakes of its
// region with different names, sorted, the first one chosen.
void FillLakeList(int32_t lake, const TLakes& lakes);

// Draws a country not yet asked, shows it and sets up its answer and choices.
void SetUpLargestQuestion(TQuizState& s);
