// Setting up a quiz of a given kind.
#pragma once

#include "quiz/state.h"

// Whether a lake is left out of a quiz of lakes.
bool LakeLeftOut(const TLake& lake, bool russia);

// The number of items a quiz of a kind can ask: the countries passed in for
// the largest-lake quiz, otherwise the lakes that are not left out.
int32_t AvailableItems(int32_t quiz, bool russia, const TLakes& lakes, int32_t countries);

void NewQuiz(int32_t quiz, int32_t& questionsOpt, const std::string& unitOpt, bool russiaOpt,
             const TLakes& lakes, int32_t countries, const TQuizLabels& laQuiz,
             const TQuizLists& cobQuiz, const TCountryBoxes& cbCountries, int32_t& questions,
             std::string& unit, bool& russia);
