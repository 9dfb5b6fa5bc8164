// The question cycle: Start resets and asks, Question asks, Answer checks.
#pragma once

#include "quiz/state.h"

#include <string>

// Resets the counters and the asked flags for a new round of the running quiz.
void QuizReset(TQuizState& s);
// Asks the next question, unless all have been asked.
void QuizQuestion(TQuizState& s);
// Checks the user's answer, shows the verdict and the score.
void QuizAnswer(TQuizState& s);

// Success rate in percent, rounded half to even.
int32_t SuccessRate(int32_t correct, int32_t questions);
// A score cell: the number right-aligned in five characters, or in four
// followed by the suffix.
std::string EvalText(int32_t n, const std::string& suffix);
