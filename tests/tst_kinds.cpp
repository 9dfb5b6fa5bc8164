// The country, area and largest-lake quizzes played on the real window with
// seeded draws: the proposed countries and their verdicts, the area
// intervals in both units, the ten lakes to choose from, and small tables on
// which a draw without an end would never finish.
#include "quiz/area.h"
#include "support.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using test::ByName;
using test::ChooseItem;
using test::LakeSpec;
using test::TickAllBoxes;
using test::VerifyNoBoxTicked;

namespace {

const std::string kCorrect = "This is correct!";
const std::string kFalse = "False! Correct answer = ";

std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> items;
    size_t from = 0;
    for (size_t at; (at = list.find(", ", from)) != std::string::npos; from = at + 2)
        items.push_back(list.substr(from, at - from));
    items.push_back(list.substr(from));
    return items;
}

bool Contains(const std::vector<std::string>& items, const std::string& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Every country of a table, each once, in order of first occurrence.
std::vector<std::string> CountriesOf(const std::vector<LakeSpec>& lakes)
{
    std::vector<std::string> countries;
    for (const auto& l : lakes) {
        for (const auto& c : Split(l.countries)) {
            if (!Contains(countries, c))
                countries.push_back(c);
        }
    }
    return countries;
}

// The fixture's record of a lake on screen; a failure when there is none.
const LakeSpec& Record(const std::map<std::string, LakeSpec>& lakes, const std::string& name)
{
    static const LakeSpec none;
    const auto it = lakes.find(name);
    if (it != lakes.end())
        return it->second;
    QTest::qFail(("no lake named \"" + name + "\"").c_str(), __FILE__, __LINE__);
    return none;
}

std::array<TCheckBox*, 5> Boxes(TfLakes* f)
{
    return {f->cbCountry1, f->cbCountry2, f->cbCountry3, f->cbCountry4, f->cbCountry5};
}

// Ticks a box with the mouse, as the user does.
void Tick(TCheckBox* box)
{
    QVERIFY(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QVERIFY(box->isChecked());
}

// Box k shows a country of the lake: "1" at k, else "0".
std::string ExpectedAnswer(TfLakes* f, const std::vector<std::string>& lakeCountries)
{
    std::string answer;
    for (TCheckBox* box : Boxes(f)) {
        const std::string& caption = box->Caption();
        answer += !caption.empty() && Contains(lakeCountries, caption.substr(1)) ? '1' : '0';
    }
    return answer;
}

// The captions of the boxes that show a country of the lake, as the verdict
// lists them.
std::string CorrectCaptions(TfLakes* f, const std::string& answer)
{
    std::string text;
    for (size_t k = 0; k < 5; ++k) {
        if (answer[k] == '1')
            text += (text.empty() ? "" : ", ") + Boxes(f)[k]->Caption();
    }
    return text;
}

// The first `shown` boxes propose different countries of the list, each
// after one blank, sorted byte-wise; the others are empty and hidden.
void VerifyProposals(TfLakes* f, const std::vector<std::string>& countries, size_t shown)
{
    std::vector<std::string> captions;
    for (size_t k = 0; k < 5; ++k) {
        TCheckBox* box = Boxes(f)[k];
        const std::string& caption = box->Caption();
        if (k >= shown) {
            QCOMPARE(caption, std::string());
            QVERIFY(box->isHidden());
            continue;
        }
        QVERIFY(!box->isHidden());
        QVERIFY2(caption.size() > 1 && caption[0] == ' ', caption.c_str());
        QVERIFY2(Contains(countries, caption.substr(1)), caption.c_str());
        captions.push_back(caption);
    }
    QVERIFY(std::is_sorted(captions.begin(), captions.end()));
    QCOMPARE(std::set<std::string>(captions.begin(), captions.end()).size(), shown);
}

// Answers the question on screen and goes on: Start again after the end box.
void NextQuestion(test::Program& p)
{
    p.Press();
    QCOMPARE(p.lakes->btQuestion->Caption(), std::string("Answer"));
}

void ShowWindow(test::Program& p)
{
    p.lakes->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.lakes.get()));
}

// Ten lakes in eight countries, among them a small initial and an accented one.
std::vector<LakeSpec> EightCountries()
{
    return {{"Alpha Lake", "Andorra", 200, 77, 'M', ""},
            {"Beta Lake", "Belgium, Czechia", 300, 116, 'M', ""},
            {"Gamma Lake", "Czechia, Denmark, Estonia", 400, 154, 'M', ""},
            {"Delta Lake", "Österreich, Zland", 500, 193, 'M', ""},
            {"Epsilon Lake", "austria", 600, 232, 'M', ""},
            {"Zeta Lake", "Zland, Andorra", 700, 270, 'M', ""},
            {"Eta Lake", "Estonia", 800, 309, 'M', ""},
            {"Theta Lake", "Denmark, Belgium", 900, 347, 'M', ""},
            {"Iota Lake", "Belgium, Österreich, austria", 1000, 386, 'M', ""},
            {"Kappa Lake", "Denmark", 1100, 425, 'M', ""}};
}

// Largest lakes: region N holds ten different names among eleven lakes, and
// two of them name Landia; region R holds ten lakes.
std::vector<LakeSpec> LargestLakesTable()
{
    std::vector<LakeSpec> lakes = {{"Early Lake", "Landia", 900, 347, 'N', "Landia"},
                                   {"Ödesjön", "Sverige", 800, 309, 'N', "Sverige"},
                                   {"Zeller See", "Landia", 700, 270, 'N', ""},
                                   {"aasee", "Landia", 600, 232, 'N', ""},
                                   {"Alpsee", "Terria", 500, 193, 'N', "Terria"},
                                   {"Twin Lake", "Terria", 400, 154, 'N', ""},
                                   {"Twin Lake", "Sverige", 300, 116, 'N', ""},
                                   {"Bergsee", "Terria", 200, 77, 'N', ""},
                                   {"Cold Lake", "Sverige", 150, 58, 'N', ""},
                                   {"Late Lake", "Landia", 140, 54, 'N', "Landia"},
                                   {"Mossee", "Sverige", 130, 50, 'N', ""}};
    for (int i = 0; i < 10; ++i)
        lakes.push_back({"Russian Lake " + std::to_string(i), "Russia", 1000 + i, 386, 'R',
                         i == 3 ? "Russia" : ""});
    return lakes;
}

const std::vector<std::string> kNorthChoices = {"Alpsee", "Bergsee", "Cold Lake", "Early Lake",
                                                "Late Lake", "Mossee", "Twin Lake", "Zeller See",
                                                "aasee", "Ödesjön"};

const std::map<std::string, std::string> kLargestLake = {
    {"Landia", "Late Lake"}, {"Sverige", "Ödesjön"}, {"Terria", "Alpsee"}, {"Russia", "Russian Lake 3"}};

std::string LargestLakeOf(const std::string& country)
{
    const auto it = kLargestLake.find(country);
    if (it != kLargestLake.end())
        return it->second;
    QTest::qFail(("no largest lake for \"" + country + "\"").c_str(), __FILE__, __LINE__);
    return {};
}

// Every choice of the list: ten or fewer different names, sorted, the first
// one chosen, the answer among them, all of the answer's region.
void VerifyLakeChoices(TfLakes* f, const std::map<std::string, LakeSpec>& lakes,
                       const std::string& answer, size_t count)
{
    const auto& items = f->cobLakes->Items();
    QCOMPARE(items.size(), count);
    QCOMPARE(f->cobLakes->count(), int(count));
    QVERIFY(std::is_sorted(items.begin(), items.end()));
    QCOMPARE(std::set<std::string>(items.begin(), items.end()).size(), count);
    QCOMPARE(f->cobLakes->ItemIndex(), 0);
    QVERIFY2(Contains(items, answer), answer.c_str());
    const char region = Record(lakes, answer).region;
    for (const auto& name : items)
        QVERIFY2(Record(lakes, name).region == region, name.c_str());
}

} // namespace

class KindsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- country quiz ----

    void countryBoxesShouldProposeFiveSortedCountriesAndExpectTheLakes()
    {
        const auto fixture = EightCountries();
        const auto lakes = ByName(fixture);
        const auto countries = CountriesOf(fixture);
        test::Program p(test::LakeFile(fixture), 21);
        ShowWindow(p);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizCountries);
        QCOMPARE(p.State().iQuestions, 10);

        bool byteOrderSeen = false;
        for (int question = 0; question < 30; ++question) {
            TickAllBoxes(f);
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            VerifyNoBoxTicked(f);
            VerifyProposals(f, countries, 5);
            std::vector<std::string> captions;
            for (TCheckBox* box : Boxes(f))
                captions.push_back(box->Caption());
            if (Contains(captions, " Zland") && Contains(captions, " austria") && captions[4] == " Österreich")
                byteOrderSeen = true;

            const auto lakeCountries = Split(Record(lakes, f->edLake->Text()).countries);
            const std::string expected = ExpectedAnswer(f, lakeCountries);
            QCOMPARE(p.State().sAnswer, expected);
            for (size_t k = 0; k < 5; ++k) {
                if (expected[k] == '1')
                    Tick(Boxes(f)[k]);
            }
            p.Press();
            QCOMPARE(f->edEval->Text(), kCorrect);
        }
        // Capitals, then small letters, then a letter of two bytes.
        QVERIFY(byteOrderSeen);
    }

    void lakeWhoseCountryIsNotProposedShouldExpectNoTick()
    {
        std::vector<LakeSpec> fixture;
        for (char c = 'A'; c <= 'L'; ++c)
            fixture.push_back({std::string("Lake ") + c, std::string("Land ") + c, 300, 116, 'M', ""});
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 4);
        ShowWindow(p);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizCountries);

        bool untickedSeen = false, tickedSeen = false;
        for (int question = 0; question < 500 && !(untickedSeen && tickedSeen); ++question) {
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            const auto lakeCountries = Split(Record(lakes, f->edLake->Text()).countries);
            if (ExpectedAnswer(f, lakeCountries) != "00000") {
                p.Press();
                continue;
            }
            QCOMPARE(p.State().sAnswer, std::string("00000"));
            if (!untickedSeen) {
                untickedSeen = true;
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
                QCOMPARE(f->edEval->Color(), QColor(0, 255, 0));
            } else {
                tickedSeen = true;
                Tick(f->cbCountry3);
                p.Press();
                QCOMPARE(f->edEval->Text(), kFalse + "none...");
                QCOMPARE(f->edEval->Color(), QColor(255, 0, 0));
            }
        }
        QVERIFY(untickedSeen && tickedSeen);
    }

    void partialOrExtraTicksShouldBeFalseAndListTheLakesBoxes()
    {
        const std::vector<LakeSpec> fixture = {
            {"Tri Lake", "Alpha, Beta, Gamma", 300, 116, 'M', ""},
            {"Quad Lake", "Delta, Epsilon, Gamma, Zeta", 400, 154, 'M', ""},
            {"Duo Lake", "Zeta, Alpha", 500, 193, 'M', ""}};
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 8);
        ShowWindow(p);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizCountries);

        bool partialSeen = false, extraSeen = false;
        for (int question = 0; question < 200 && !(partialSeen && extraSeen); ++question) {
            TickAllBoxes(f);
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            VerifyNoBoxTicked(f);
            const auto lakeCountries = Split(Record(lakes, f->edLake->Text()).countries);
            const std::string expected = ExpectedAnswer(f, lakeCountries);
            if (std::count(expected.begin(), expected.end(), '1') < 2) {
                p.Press();
                continue;
            }
            const size_t first = expected.find('1');
            if (!partialSeen) {
                partialSeen = true;
                Tick(Boxes(f)[first]);
            } else {
                extraSeen = true;
                for (size_t k = 0; k < 5; ++k) {
                    if (expected[k] == '1')
                        Tick(Boxes(f)[k]);
                }
                Tick(Boxes(f)[expected.find('0')]);
            }
            p.Press();
            // Each caption keeps its blank: two blanks after "=" and after each comma.
            const std::string listed = CorrectCaptions(f, expected);
            QVERIFY(listed.rfind(" ", 0) == 0 && listed.find(",  ") != std::string::npos);
            QCOMPARE(f->edEval->Text(), kFalse + listed);
            QCOMPARE(f->edEval->Color(), QColor(255, 0, 0));
        }
        QVERIFY(partialSeen && extraSeen);
    }

    void countryWithALeadingBlankShouldStillBeRecognised()
    {
        // The second country of the first lake is " Beta", with its blank.
        const std::vector<LakeSpec> fixture = {{"Blank Lake", "Alpha,  Beta", 300, 116, 'M', ""},
                                               {"Gamma Lake", "Gamma", 400, 154, 'M', ""},
                                               {"Delta Lake", "Delta", 500, 193, 'M', ""},
                                               {"Epsilon Lake", "Epsilon", 600, 232, 'M', ""}};
        test::Program p(test::LakeFile(fixture), 13);
        ShowWindow(p);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizCountries);
        QVERIFY(Contains(p.State().aCountries, " Beta"));

        bool falseSeen = false, rightSeen = false;
        for (int question = 0; question < 200 && !(falseSeen && rightSeen); ++question) {
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            const auto boxes = Boxes(f);
            const auto beta = std::find_if(boxes.begin(), boxes.end(),
                                           [](TCheckBox* b) { return b->Caption() == "  Beta"; });
            if (f->edLake->Text() != "Blank Lake" || beta == boxes.end()) {
                p.Press();
                continue;
            }
            const std::string expected = ExpectedAnswer(f, {"Alpha", " Beta"});
            QCOMPARE(expected[static_cast<size_t>(beta - boxes.begin())], '1');
            QCOMPARE(p.State().sAnswer, expected);
            if (!falseSeen) {
                falseSeen = true;
                p.Press();
                QCOMPARE(f->edEval->Text(), kFalse + CorrectCaptions(f, expected));
                QVERIFY(f->edEval->Text().find("=   Beta") != std::string::npos);
            } else {
                rightSeen = true;
                for (size_t k = 0; k < 5; ++k) {
                    if (expected[k] == '1')
                        Tick(boxes[k]);
                }
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            }
        }
        QVERIFY(falseSeen && rightSeen);
    }

    // ---- area quiz ----

    void areaIntervalShouldHoldTheArea_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("interval");
        const QString km = QString::fromUtf8("km²"), mi = QString::fromUtf8("mi²");
        QTest::newRow("km² 124") << km << 124 << "less than 125";
        QTest::newRow("km² 125") << km << 125 << "between 125 and 150";
        QTest::newRow("km² 149") << km << 149 << "between 125 and 150";
        QTest::newRow("km² 9999") << km << 9999 << "between 5000 and 10000";
        QTest::newRow("km² 10000") << km << 10000 << "more than 10000";
        QTest::newRow("km² 17700") << km << 17700 << "more than 10000";
        QTest::newRow("km² 0") << km << 0 << "less than 125";
        QTest::newRow("km² negative") << km << -5 << "less than 125";
        QTest::newRow("mi² 49") << mi << 49 << "less than 50";
        QTest::newRow("mi² 50") << mi << 50 << "between 50 and 60";
        QTest::newRow("mi² 4999") << mi << 4999 << "between 2000 and 5000";
        QTest::newRow("mi² 5000") << mi << 5000 << "more than 5000";
        QTest::newRow("mi² 6834") << mi << 6834 << "more than 5000";
        QTest::newRow("mi² 0") << mi << 0 << "less than 50";
        QTest::newRow("mi² negative") << mi << -1 << "less than 50";
        QTest::newRow("mi² 232") << mi << 232 << "between 200 and 250";
        QTest::newRow("km² 600") << km << 600 << "between 600 and 800";
    }
    void areaIntervalShouldHoldTheArea()
    {
        QFETCH(QString, unit);
        QFETCH(int, area);
        QFETCH(QString, interval);
        QCOMPARE(QString::fromStdString(AreaInterval(unit.toStdString(), area)), interval);
    }

    void areaIntervalShouldAlwaysBeAnItemOfTheList()
    {
        test::Program p(test::LakeFile({{"Midsee", "Landia", 600, 232, 'M', ""}}));
        TfLakes* f = p.lakes.get();
        for (const bool miles : {false, true}) {
            if (miles)
                p.Choose(f->mOptionsMiles);
            p.Choose(f->mQuizArea);
            const std::string unit = miles ? "mi²" : "km²";
            QCOMPARE(f->laUArea->Caption(), unit);
            const auto& items = f->cobArea->Items();
            QCOMPARE(items.size(), size_t(14));
            std::set<std::string> hit;
            for (int32_t area = -10; area <= 12000; ++area) {
                const std::string interval = AreaInterval(unit, area);
                QVERIFY2(Contains(items, interval), interval.c_str());
                hit.insert(interval);
            }
            QCOMPARE(hit.size(), size_t(14));
        }
    }

    void areaQuizShouldAskTheAreaInTheRunningUnit_data()
    {
        QTest::addColumn<bool>("miles");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("km²") << false << "between 600 and 800" << "between 500 and 600";
        QTest::newRow("mi²") << true << "between 200 and 250" << "between 250 and 300";
    }
    void areaQuizShouldAskTheAreaInTheRunningUnit()
    {
        QFETCH(bool, miles);
        QFETCH(QString, expected);
        QFETCH(QString, wrong);
        test::Program p(test::LakeFile({{"Midsee", "Landia", 600, 232, 'M', ""}}));
        TfLakes* f = p.lakes.get();
        if (miles)
            p.Choose(f->mOptionsMiles);
        p.Choose(f->mQuizArea);

        NextQuestion(p);
        QCOMPARE(f->edLake->Text(), std::string("Midsee"));
        ChooseItem(f->cobArea, wrong.toStdString());
        p.Press();
        QCOMPARE(QString::fromStdString(f->edEval->Text()), QString::fromStdString(kFalse) + expected);
        QCOMPARE(f->edEval->Color(), QColor(255, 0, 0));
        QCOMPARE(f->btQuestion->Caption(), std::string("Start"));

        NextQuestion(p);
        ChooseItem(f->cobArea, expected.toStdString());
        p.Press();
        QCOMPARE(f->edEval->Text(), kCorrect);
        QCOMPARE(f->edEval->Color(), QColor(0, 255, 0));
    }

    void answerWithoutTouchingTheAreaListShouldAnswerItsFirstItem_data()
    {
        QTest::addColumn<bool>("miles");
        QTest::addColumn<QString>("first");
        QTest::newRow("km²") << false << "less than 125";
        QTest::newRow("mi²") << true << "less than 50";
    }
    void answerWithoutTouchingTheAreaListShouldAnswerItsFirstItem()
    {
        QFETCH(bool, miles);
        QFETCH(QString, first);
        test::Program p(test::LakeFile({{"Small Lake", "Landia", 100, 40, 'M', ""}}));
        TfLakes* f = p.lakes.get();
        if (miles)
            p.Choose(f->mOptionsMiles);
        // A first quiz leaves the list on its last item.
        p.Choose(f->mQuizArea);
        NextQuestion(p);
        f->cobArea->setCurrentIndex(13);
        p.Press();
        QVERIFY(f->edEval->Text() != kCorrect);

        p.Choose(f->mQuizArea);
        QCOMPARE(QString::fromStdString(f->cobArea->Text()), first);
        NextQuestion(p);
        p.Press();
        QCOMPARE(f->edEval->Text(), kCorrect);
    }

    // ---- largest-lake quiz ----

    void largestLakeListShouldOfferTenSortedChoicesOfTheRegion()
    {
        const auto fixture = LargestLakesTable();
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 17);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizLargest);
        QCOMPARE(p.State().iQuestions, 4);

        for (int round = 0; round < 3; ++round) {
            std::set<std::string> asked;
            for (int question = 1; question <= 4; ++question) {
                NextQuestion(p);
                if (QTest::currentTestFailed())
                    return;
                const std::string country = f->edCountry->Text();
                QVERIFY2(asked.insert(country).second, country.c_str());
                const std::string answer = LargestLakeOf(country);
                VerifyLakeChoices(f, lakes, answer, 10);
                if (Record(lakes, answer).region == 'N') {
                    // Byte order, and one choice for the two lakes of one name.
                    QCOMPARE(f->cobLakes->Items(), kNorthChoices);
                }
                ChooseItem(f->cobLakes, answer);
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            }
            QCOMPARE(asked.size(), size_t(4));
            QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        }
    }

    void laterLakeNamingACountryShouldWinAndTheFirstItemBeTheAnswerUntouched()
    {
        const auto fixture = LargestLakesTable();
        test::Program p(test::LakeFile(fixture), 19);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizLargest);

        bool earlierSeen = false, untouchedSeen = false;
        for (int question = 0; question < 40 && !(earlierSeen && untouchedSeen); ++question) {
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            const std::string country = f->edCountry->Text();
            if (country == "Landia" && !earlierSeen) {
                earlierSeen = true;
                ChooseItem(f->cobLakes, "Early Lake");
                p.Press();
                QCOMPARE(f->edEval->Text(), kFalse + "Late Lake");
                QCOMPARE(f->edEval->Color(), QColor(255, 0, 0));
            } else if (country == "Terria" && !untouchedSeen) {
                // "Alpsee" comes first of the sorted choices.
                untouchedSeen = true;
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            } else {
                p.Press();
            }
        }
        QVERIFY(earlierSeen && untouchedSeen);
    }

    void russianLakesLeftOutShouldStillOfferRussiaAndItsLakes()
    {
        const auto fixture = LargestLakesTable();
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 23);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mOptionsRussia);
        p.Choose(f->mQuizLargest);
        QCOMPARE(p.State().iQuestions, 4);

        std::set<std::string> asked;
        for (int question = 1; question <= 4; ++question) {
            NextQuestion(p);
            if (QTest::currentTestFailed())
                return;
            const std::string country = f->edCountry->Text();
            QVERIFY2(asked.insert(country).second, country.c_str());
            if (country == "Russia") {
                VerifyLakeChoices(f, lakes, "Russian Lake 3", 10);
                QCOMPARE(Record(lakes, f->cobLakes->Items()[0]).region, 'R');
            }
            p.Press();
        }
        QCOMPARE(asked, (std::set<std::string>{"Landia", "Russia", "Sverige", "Terria"}));
        QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
    }

    // ---- tables on which a draw without an end would never finish ----

    void fewerThanFiveCountriesShouldFillOnlyAsManyBoxes()
    {
        const std::vector<LakeSpec> fixture = {{"One", "Alpha", 300, 116, 'M', ""},
                                               {"Two", "Beta, Gamma", 400, 154, 'M', ""},
                                               {"Three", "Alpha, Beta, Gamma", 500, 193, 'M', ""},
                                               {"Four", "Gamma", 600, 232, 'M', ""}};
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 29);
        ShowWindow(p);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizCountries);
        QCOMPARE(p.State().iQuestions, 4);
        p.robot.Clear();

        for (int round = 0; round < 3; ++round) {
            for (int question = 1; question <= 4; ++question) {
                NextQuestion(p);
                if (QTest::currentTestFailed())
                    return;
                VerifyProposals(f, {"Alpha", "Beta", "Gamma"}, 3);
                QCOMPARE(f->cbCountry1->Caption(), std::string(" Alpha"));
                const auto lakeCountries = Split(Record(lakes, f->edLake->Text()).countries);
                const std::string expected = ExpectedAnswer(f, lakeCountries);
                QCOMPARE(expected.substr(3), std::string("00"));
                QCOMPARE(p.State().sAnswer, expected);
                for (size_t k = 0; k < 3; ++k) {
                    if (expected[k] == '1')
                        Tick(Boxes(f)[k]);
                }
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            }
            QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        }
        QCOMPARE(p.robot.shown.size(), size_t(3));

        // A new set-up shows all five boxes again.
        p.Choose(f->mQuizCountries);
        QVERIFY(!f->cbCountry5->isHidden());
        QCOMPARE(f->cbCountry5->Caption(), std::string("Country 5"));
    }

    void countryWithoutLargestLakeShouldNotBeAsked()
    {
        const std::vector<LakeSpec> fixture = {{"Alpha Lake", "Alpha", 300, 116, 'M', "Alpha"},
                                               {"Beta Lake", "Beta", 400, 154, 'M', ""},
                                               {"Gamma Lake", "Gamma, Delta", 500, 193, 'M', "Gamma"},
                                               {"Delta Lake", "Delta", 200, 77, 'M', ""}};
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 31);
        TfLakes* f = p.lakes.get();
        p.robot.Clear();
        p.Choose(f->mQuizLargest);
        // The count the set-up clamps to is that of the countries that can be asked.
        QCOMPARE(p.robot.shown.size(), size_t(1));
        QCOMPARE(p.robot.shown[0].text,
                 std::string("Number of questions exceeds number of countries in the list!\r\n"
                             "Auto-reset to maximum available."));
        QCOMPARE(p.State().iQuestions, 2);
        QCOMPARE(p.State().iQuestionsOpt, 2);

        for (int round = 0; round < 3; ++round) {
            std::set<std::string> asked;
            for (int question = 1; question <= 2; ++question) {
                NextQuestion(p);
                if (QTest::currentTestFailed())
                    return;
                const std::string country = f->edCountry->Text();
                asked.insert(country);
                const std::string answer = country + " Lake";
                VerifyLakeChoices(f, lakes, answer, 4);
                ChooseItem(f->cobLakes, answer);
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            }
            QCOMPARE(asked, (std::set<std::string>{"Alpha", "Gamma"}));
            QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        }
    }

    void regionOfFewerThanTenLakeNamesShouldOfferAllOfThem()
    {
        const std::vector<LakeSpec> fixture = {{"Garda", "Italy", 370, 143, 'S', "Italy"},
                                               {"Como", "Italy", 146, 56, 'S', ""},
                                               {"Iseo", "Italy", 65, 25, 'S', ""},
                                               {"Como", "Italy", 140, 54, 'S', ""},
                                               {"Bolsena", "Italy", 114, 44, 'S', ""},
                                               {"Vättern", "Sweden", 1893, 731, 'N', ""},
                                               {"Vänern", "Sweden", 5655, 2183, 'N', "Sweden"}};
        test::Program p(test::LakeFile(fixture), 37);
        TfLakes* f = p.lakes.get();
        p.Choose(f->mQuizLargest);
        QCOMPARE(p.State().iQuestions, 2);
        p.robot.Clear();

        const std::map<std::string, std::vector<std::string>> choices = {
            {"Italy", {"Bolsena", "Como", "Garda", "Iseo"}}, {"Sweden", {"Vänern", "Vättern"}}};
        const std::map<std::string, std::string> answers = {{"Italy", "Garda"}, {"Sweden", "Vänern"}};
        for (int round = 0; round < 3; ++round) {
            for (int question = 1; question <= 2; ++question) {
                NextQuestion(p);
                if (QTest::currentTestFailed())
                    return;
                const std::string country = f->edCountry->Text();
                QCOMPARE(f->cobLakes->Items(), choices.at(country));
                QCOMPARE(f->cobLakes->ItemIndex(), 0);
                ChooseItem(f->cobLakes, answers.at(country));
                p.Press();
                QCOMPARE(f->edEval->Text(), kCorrect);
            }
            QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        }
        QCOMPARE(p.robot.shown.size(), size_t(3));
    }
};

QTEST_MAIN(KindsTest)
#include "tst_kinds.moc"
