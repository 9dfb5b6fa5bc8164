// The question cycle and the region quiz: a whole quiz played to its end box,
// no item asked twice, Russian lakes left out, the "Russia" alternative, the
// verdict and its colours, the score cells, the success rate, a quiz without
// questions and a set-up in the middle of a quiz.
#include "quiz/cycle.h"
#include "support.h"

#include <QtTest>

#include <map>
#include <set>

using test::LakeSpec;

namespace {

using test::ByName;
using test::ChooseItem;
using test::TickAllBoxes;
using test::VerifyNoBoxTicked;

const std::string kFalse = "False! Correct answer = ";

// Six lakes, one in each case of the region answer: one country, three
// countries, one other country and Russia, Russia alone.
std::vector<LakeSpec> SixLakes()
{
    return {{"Alpsee", "Germany", 130, 50, 'M', "Germany"},
            {"Bodensee", "Germany, Switzerland, Austria", 536, 207, 'M', "Switzerland, Austria"},
            {"Garda", "Italy", 370, 143, 'S', "Italy"},
            {"Ladoga", "Russia", 17700, 6834, 'R', "Russia"},
            {"Peipus", "Estonia, Russia", 3555, 1373, 'E', "Estonia"},
            {"Vänern", "Sweden", 5655, 2183, 'N', "Sweden"}};
}

// Twenty lakes in single countries, none of them Russia.
std::vector<LakeSpec> TwentyLakes()
{
    std::vector<LakeSpec> lakes;
    const char regions[] = {'M', 'N', 'S', 'E', 'R'};
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i + 1);
        lakes.push_back({"Lake " + n, "Land " + std::to_string(i % 7 + 1), 200 + 10 * i, 80 + 4 * i,
                         regions[i % 5], i < 7 ? "Land " + std::to_string(i + 1) : ""});
    }
    return lakes;
}

// Six countries, each named as a largest lake; four lakes of the region
// "Russia", and one lake shared with Russia outside that region.
std::vector<LakeSpec> TenLakesFourInRussia()
{
    return {{"Saimaa", "Finland", 4400, 1699, 'N', "Finland"},
            {"Vänern", "Sweden", 5655, 2183, 'N', "Sweden"},
            {"Mjøsa", "Norway", 365, 141, 'N', "Norway"},
            {"Peipus", "Estonia, Russia", 3555, 1373, 'E', "Estonia"},
            {"Balaton", "Hungary", 592, 229, 'M', "Hungary"},
            {"Inari", "Finland, Russia", 1040, 402, 'N', ""},
            {"Ladoga", "Russia", 17700, 6834, 'R', "Russia"},
            {"Onega", "Russia", 9700, 3745, 'R', ""},
            {"Ilmen", "Russia", 982, 379, 'R', ""},
            {"Topozero", "Russia", 986, 381, 'R', ""}};
}

std::string RegionOf(char letter)
{
    return std::string(RegionOfLetter(letter));
}

// The regions a user may answer with for a lake and still be right.
std::set<std::string> AcceptedRegions(const LakeSpec& lake)
{
    std::set<std::string> accepted = {RegionOf(lake.region)};
    const std::string& c = lake.countries;
    const auto comma = c.find(", ");
    if (comma != std::string::npos && c.find(", ", comma + 2) == std::string::npos
        && c.substr(comma + 2) == "Russia")
        accepted.insert("Russia");
    return accepted;
}

// Answers the region of the lake on screen, right or wrong.
void AnswerRegion(test::Program& p, const std::map<std::string, LakeSpec>& lakes, bool right)
{
    const auto found = lakes.find(p.lakes->edLake->Text());
    QVERIFY2(found != lakes.end(), p.lakes->edLake->Text().c_str());
    const LakeSpec& lake = found->second;
    const auto accepted = AcceptedRegions(lake);
    std::string choice = RegionOf(lake.region);
    if (!right) {
        for (const auto& region : p.lakes->cobRegion->Items()) {
            if (!accepted.count(region)) {
                choice = region;
                break;
            }
        }
    }
    ChooseItem(p.lakes->cobRegion, choice);
    p.Press();
}

std::vector<std::string> ScoreCells(const TfLakes* f)
{
    std::vector<std::string> cells;
    for (int row = 0; row < 4; ++row)
        cells.push_back(f->sgEval->Cell(1, row));
    return cells;
}

QColor DefaultBase(const TEdit* e)
{
    return QApplication::palette(e).color(QPalette::Base);
}

// Plays the set-up quiz to its end box, answering whatever the lists show,
// and gives the names asked (lakes, or countries in the largest-lake quiz).
void PlayToEnd(test::Program& p, std::vector<std::string>& asked)
{
    TfLakes* f = p.lakes.get();
    const int32_t questions = p.State().iQuestions;
    for (int32_t q = 0; q < questions; ++q) {
        p.Press();
        QCOMPARE(f->btQuestion->Caption(), std::string("Answer"));
        asked.push_back(p.State().iQuiz == 3 ? f->edCountry->Text() : f->edLake->Text());
        p.Press();
    }
    QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
}

// What the screen shows at the moment the end box appears.
class EndBoxWatcher : public QObject {
public:
    explicit EndBoxWatcher(TfLakes* f) : f(f) { qApp->installEventFilter(this); }
    ~EndBoxWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;
    std::string caption;
    std::vector<std::string> cells;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<TMessageBox*>(object)) {
            ++shown;
            caption = f->btQuestion->Caption();
            cells = ScoreCells(f);
        }
        return false;
    }

private:
    TfLakes* f;
};

} // namespace

class CycleTest : public QObject {
    Q_OBJECT

private slots:
    void regionQuizShouldRunToItsEndWithRightAndWrongAnswers()
    {
        const auto fixture = SixLakes();
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 7);
        TfLakes* f = p.lakes.get();
        QCOMPARE(p.State().iQuestions, 6);
        p.robot.Clear();

        std::set<std::string> asked;
        int correct = 0;
        for (int q = 1; q <= 6; ++q) {
            TickAllBoxes(f);
            p.Press();
            QCOMPARE(f->btQuestion->Caption(), std::string("Answer"));
            QCOMPARE(f->laEval->Caption(), "Evaluation (" + std::to_string(q) + "/6):");
            QCOMPARE(f->edEval->Text(), std::string());
            QVERIFY(!f->edEval->Color().isValid());
            QCOMPARE(f->edEval->palette().color(QPalette::Base), DefaultBase(f->edEval));
            VerifyNoBoxTicked(f);
            const std::string name = f->edLake->Text();
            QVERIFY2(asked.insert(name).second, name.c_str());

            const bool right = q % 2 == 1;
            AnswerRegion(p, lakes, right);
            if (right) {
                ++correct;
                QCOMPARE(f->edEval->Text(), std::string("This is correct!"));
                QCOMPARE(f->edEval->palette().color(QPalette::Base), QColor(0, 255, 0));
            } else {
                const LakeSpec& lake = lakes.at(name);
                std::string verdict = kFalse + RegionOf(lake.region);
                if (AcceptedRegions(lake).size() == 2)
                    verdict += " or Russia";
                QCOMPARE(f->edEval->Text(), verdict);
                QCOMPARE(f->edEval->palette().color(QPalette::Base), QColor(255, 0, 0));
            }
            QCOMPARE(f->sgEval->Cell(1, 0), "    " + std::to_string(q));
            QCOMPARE(f->sgEval->Cell(1, 1), "    " + std::to_string(correct));
            QCOMPARE(f->sgEval->Cell(1, 2), "    " + std::to_string(q - correct));
            QCOMPARE(f->btQuestion->Caption(), std::string(q < 6 ? "Question" : "Start"));
        }
        QCOMPARE(asked.size(), size_t(6));
        QCOMPARE(ScoreCells(f), (std::vector<std::string>{"    6", "    3", "    3", "  50%"}));
        QCOMPARE(p.robot.shown.size(), size_t(1));
        // The last verdict and counter stay until the next Start.
        QCOMPARE(f->laEval->Caption(), std::string("Evaluation (6/6):"));
        QVERIFY(f->edEval->Text().rfind(kFalse, 0) == 0);
    }

    void endBoxShouldComeOnceAndThenTheCaptionStart()
    {
        test::Program p(test::LakeFile(SixLakes()), 3);
        TfLakes* f = p.lakes.get();
        p.robot.Clear();
        EndBoxWatcher watcher(f);
        std::vector<std::string> asked;
        PlayToEnd(p, asked);

        QCOMPARE(watcher.shown, 1);
        QCOMPARE(p.robot.shown.size(), size_t(1));
        const test::ShownBox& box = p.robot.shown[0];
        QCOMPARE(box.kind, test::ShownBox::Message);
        QCOMPARE(box.title, std::string("Geography quiz"));
        QCOMPARE(box.text, std::string("All questions have been done. Quiz over."));
        QCOMPARE(box.icon, int(QMessageBox::Information));
        // Behind the box the final score is shown already, and the caption is
        // not yet "Start".
        QCOMPARE(watcher.caption, std::string("Answer"));
        QCOMPARE(watcher.cells, ScoreCells(f));
        QCOMPARE(watcher.cells[0], std::string("    6"));
        QCOMPARE(f->btQuestion->Caption(), std::string("Start"));

        // The next Start begins a fresh quiz of the same kind.
        p.Press();
        QCOMPARE(f->laEval->Caption(), std::string("Evaluation (1/6):"));
        QCOMPARE(ScoreCells(f), (std::vector<std::string>{"", "", "", ""}));
        QCOMPARE(f->btQuestion->Caption(), std::string("Answer"));
        QCOMPARE(p.State().iQuestion, 1);
        QCOMPARE(p.State().iCorrect, 0);
        QCOMPARE(p.robot.shown.size(), size_t(1));
    }

    void quizShouldAskEveryItemOnceAndLeaveOutRussianLakes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        const QStringList lakes = {"Saimaa", QString::fromUtf8("Vänern"), QString::fromUtf8("Mjøsa"),
                                   "Peipus", "Balaton", "Inari"};
        QTest::newRow("lake region") << 0 << lakes;
        QTest::newRow("lake countries") << 1 << lakes;
        QTest::newRow("lake area") << 2 << lakes;
        // Every country, Russia too, whatever the option says.
        QTest::newRow("largest lake")
            << 3 << QStringList{"Finland", "Sweden", "Norway", "Estonia", "Russia", "Hungary"};
    }
    void quizShouldAskEveryItemOnceAndLeaveOutRussianLakes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        test::Program p(test::LakeFile(TenLakesFourInRussia()), 11);
        TfLakes* f = p.lakes.get();
        TMenuItem* items[] = {f->mQuizRegion, f->mQuizCountries, f->mQuizArea, f->mQuizLargest};
        p.Choose(f->mOptionsRussia);
        p.Choose(items[kind]);
        QCOMPARE(p.State().iQuestions, int32_t(expected.size()));

        std::vector<std::string> asked;
        PlayToEnd(p, asked);
        QStringList got;
        for (const auto& name : asked)
            got << QString::fromStdString(name);
        QCOMPARE(std::set<QString>(got.begin(), got.end()).size(), size_t(got.size()));
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void russiaAlternativeShouldCountOnlyForAnotherCountryThenRussia_data()
    {
        QTest::addColumn<QString>("countries");
        QTest::addColumn<QString>("region");   // the region letter
        QTest::addColumn<bool>("russiaLeftOut");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("verdict");

        const QString right = "This is correct!";
        QTest::newRow("other country then Russia, its region") << "Finland, Russia" << "N" << false
                                                                << "North Europe" << right;
        QTest::newRow("other country then Russia, Russia") << "Finland, Russia" << "N" << false
                                                            << "Russia" << right;
        QTest::newRow("other country then Russia, false names both")
            << "Finland, Russia" << "N" << false << "South Europe"
            << "False! Correct answer = North Europe or Russia";
        QTest::newRow("Russian lakes left out, Russia still accepted")
            << "Finland, Russia" << "N" << true << "Russia" << right;
        QTest::newRow("Russia first, Russia refused") << "Russia, Finland" << "N" << false << "Russia"
                                                      << "False! Correct answer = North Europe";
        QTest::newRow("Russia first, its region") << "Russia, Finland" << "N" << false
                                                  << "North Europe" << right;
        QTest::newRow("one country, Russia refused") << "Finland" << "N" << false << "Russia"
                                                     << "False! Correct answer = North Europe";
        QTest::newRow("three countries ending in Russia, Russia refused")
            << "Finland, Norway, Russia" << "N" << false << "Russia"
            << "False! Correct answer = North Europe";
        QTest::newRow("region Russia, no second answer to name")
            << "Estonia, Russia" << "R" << false << "East Europe" << "False! Correct answer = Russia";
        QTest::newRow("region Russia, Russia") << "Estonia, Russia" << "R" << false << "Russia" << right;
    }
    void russiaAlternativeShouldCountOnlyForAnotherCountryThenRussia()
    {
        QFETCH(QString, countries);
        QFETCH(QString, region);
        QFETCH(bool, russiaLeftOut);
        QFETCH(QString, choice);
        QFETCH(QString, verdict);
        const std::vector<LakeSpec> fixture = {
            {"Testsee", countries.toStdString(), 500, 193, region.toLatin1()[0], ""}};
        test::Program p(test::LakeFile(fixture), 5);
        TfLakes* f = p.lakes.get();
        if (russiaLeftOut)
            p.Choose(f->mOptionsRussia);
        p.Choose(f->mQuizRegion);
        p.Press();
        QCOMPARE(f->edLake->Text(), std::string("Testsee"));
        ChooseItem(f->cobRegion, choice.toStdString());
        p.Press();
        QCOMPARE(QString::fromStdString(f->edEval->Text()), verdict);
        const QColor expected = verdict == "This is correct!" ? QColor(0, 255, 0) : QColor(255, 0, 0);
        QCOMPARE(f->edEval->Color(), expected);
        QCOMPARE(f->edEval->palette().color(QPalette::Base), expected);
    }

    void scoreCellsShouldBeFiveCharactersWide_data()
    {
        QTest::addColumn<QString>("answers");   // 1 right, 0 wrong, in turn
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("3 answers, 2 correct") << "101" << QStringList{"    3", "    2", "    1", "  67%"};
        QTest::newRow("20 of 20") << QString(20, u'1') << QStringList{"   20", "   20", "    0", " 100%"};
        QTest::newRow("none correct") << "000" << QStringList{"    3", "    0", "    3", "   0%"};
        QTest::newRow("1 of 8, a tie to the even 12") << "00010000"
                                                      << QStringList{"    8", "    1", "    7", "  12%"};
    }
    void scoreCellsShouldBeFiveCharactersWide()
    {
        QFETCH(QString, answers);
        QFETCH(QStringList, cells);
        const auto fixture = TwentyLakes();
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 2);
        QCOMPARE(p.State().iQuestions, 20);
        for (QChar answer : answers) {
            p.Press();
            AnswerRegion(p, lakes, answer == u'1');
        }
        QStringList shown;
        for (const auto& cell : ScoreCells(p.lakes.get()))
            shown << QString::fromStdString(cell);
        QCOMPARE(shown, cells);
    }

    void successRateShouldRoundHalfToEven_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("rate");
        QTest::newRow("1 of 8") << 1 << 8 << 12;
        QTest::newRow("3 of 8") << 3 << 8 << 38;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("23 of 40, just below 57.5") << 23 << 40 << 57;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("none") << 0 << 5 << 0;
        QTest::newRow("all") << 20 << 20 << 100;
    }
    void successRateShouldRoundHalfToEven()
    {
        QFETCH(int, correct);
        QFETCH(int, questions);
        QFETCH(int, rate);
        QCOMPARE(SuccessRate(correct, questions), rate);
    }

    void evalTextShouldRightAlignEveryNumberInFiveCharacters()
    {
        for (int32_t n = 0; n <= 999; ++n) {
            const std::string digits = std::to_string(n);
            const std::string count = EvalText(n, "");
            const std::string rate = EvalText(n, "%");
            QCOMPARE(count.size(), size_t(5));
            QCOMPARE(rate.size(), size_t(5));
            QCOMPARE(count, std::string(5 - digits.size(), ' ') + digits);
            QCOMPARE(rate, std::string(4 - digits.size(), ' ') + digits + "%");
        }
    }

    void quizWithoutQuestionsShouldAskNothing()
    {
        const std::vector<LakeSpec> fixture = {{"Ladoga", "Russia", 17700, 6834, 'R', "Russia"},
                                               {"Onega", "Russia", 9700, 3745, 'R', ""},
                                               {"Ilmen", "Russia", 982, 379, 'R', ""}};
        test::Program p(test::LakeFile(fixture));
        TfLakes* f = p.lakes.get();
        p.Choose(f->mOptionsRussia);
        p.Choose(f->mQuizRegion);
        QCOMPARE(p.State().iQuestions, 0);
        QCOMPARE(p.State().iQuestionsOpt, 0);
        p.robot.Clear();

        for (int click = 0; click < 2; ++click) {
            p.Press();
            QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
            QCOMPARE(f->laEval->Caption(), std::string("Evaluation:"));
            QCOMPARE(ScoreCells(f), (std::vector<std::string>{"", "", "", ""}));
            QCOMPARE(f->edLake->Text(), std::string());
            QCOMPARE(p.State().iQuestion, 0);
        }
        QVERIFY(p.robot.shown.empty());
    }

    void setUpInTheMiddleOfAQuizShouldDropIt()
    {
        const auto fixture = SixLakes();
        const auto lakes = ByName(fixture);
        test::Program p(test::LakeFile(fixture), 9);
        TfLakes* f = p.lakes.get();
        p.robot.Clear();
        p.Press();
        AnswerRegion(p, lakes, true);
        p.Press();
        QCOMPARE(f->btQuestion->Caption(), std::string("Answer"));

        p.Choose(f->mQuizRegion);
        QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        QCOMPARE(ScoreCells(f), (std::vector<std::string>{"", "", "", ""}));
        QCOMPARE(f->laEval->Caption(), std::string("Evaluation:"));
        QVERIFY(p.robot.shown.empty());

        // The next Start is a fresh quiz: question 1, and every lake again.
        p.Press();
        QCOMPARE(f->laEval->Caption(), std::string("Evaluation (1/6):"));
        std::set<std::string> asked = {f->edLake->Text()};
        AnswerRegion(p, lakes, false);
        QCOMPARE(ScoreCells(f), (std::vector<std::string>{"    1", "    0", "    1", "   0%"}));
        for (int q = 2; q <= 6; ++q) {
            p.Press();
            asked.insert(f->edLake->Text());
            p.Press();
        }
        QCOMPARE(asked.size(), size_t(6));
        QCOMPARE(f->btQuestion->Caption(), std::string("Start"));
        QCOMPARE(p.robot.shown.size(), size_t(1));
    }
};

QTEST_MAIN(CycleTest)
#include "tst_cycle.moc"
