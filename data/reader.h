// The reader of "lakes.txt": one lake a line in fixed character columns.
#pragma once

#include "lake.h"

#include <string>
#include <string_view>

inline constexpr const char* LakesFileName = "lakes.txt";

// Reads "lakes.txt" from the current working directory into the lake table
// and builds the country list. Raises EInOutError when the file cannot be
// read and EConvertError for a bad number; the outputs then hold what was
// read up to the failure.
void ReadLakes(TLakes& lakes, TCountries& countries);

// The same reading, from the bytes of a data file.
void ParseLakes(std::string_view bytes, TLakes& lakes, TCountries& countries);

// The whole content of a file; raises EInOutError with the system's message.
std::string ReadFileBytes(const char* path);

// Splits at ", " into one or more elements; an empty text gives one empty element.
std::vector<std::string> SplitList(std::string_view text);

// Every distinct country of the lakes, in the order of first occurrence.
TCountries BuildCountryList(const TLakes& lakes);
