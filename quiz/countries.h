// The country quiz: five proposed countries, the lake's ones to be ticked.
#pragma once

#include "quiz/state.h"

#include <string>
#include <vector>

// Draws one country for a box: with a chance of 1 in 3 one of the lake's
// countries, otherwise any country of the list, until it is none of `used`.
// Returns false when every country is used already.
bool DrawCountry(const TCountries& countries, const std::vector<std::string>& lakeCountries,
                 const std::vector<std::string>& used, std::string& country,
                 int tries = 1000);

// The country a box proposes, as it was drawn; empty for a box left unfilled.
std::string ProposedCountry(const TCheckBox* box);
bool IsProposing(const TCheckBox* box);

void FillCountryBoxes(const TCountries& countries, const std::vector<std::string>& lakeCountries,
                      const TCountryBoxes& boxes);
std::string CountriesAnswer(const std::vector<std::string>& lakeCountries,
                            const TCountryBoxes& boxes);
std::string CheckedCountries(const TCountryBoxes& boxes);
std::string CorrectCountriesText(const std::string& answer, const TCountryBoxes& boxes);
