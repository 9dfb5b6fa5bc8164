#include "support.h"

#include "data/rtl.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace test {

namespace {

std::string Pad(const std::string& text, size_t width)
{
    std::string padded = text;
    for (size_t n = Utf8Length(text); n < width; ++n)
        padded += ' ';
    return padded;
}

std::string RightAlign(const std::string& text, size_t width)
{
    std::string padded;
    for (size_t n = Utf8Length(text); n < width; ++n)
        padded += ' ';
    return padded + text;
}

void PressButton(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which)
{
    if (QPushButton* b = buttons->button(which))
        b->click();
}

} // namespace

std::string LakeLine(const std::string& name, const std::string& countries, int km, int mi,
                     char region, const std::string& largestIn)
{
    std::string line = Pad(name, 25) + Pad(countries, 35) + RightAlign(std::to_string(km), 6)
                       + "    " + RightAlign(std::to_string(mi), 5) + " " + region;
    if (!largestIn.empty())
        line += " " + largestIn;
    return line;
}

std::string LakeFile(const std::vector<LakeSpec>& lakes)
{
    std::string file = "# lakes for a test\n";
    for (const auto& l : lakes)
        file += LakeLine(l.name, l.countries, l.km, l.mi, l.region, l.largestIn) + "\n";
    return file;
}

WorkDir::WorkDir() : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
}

WorkDir::~WorkDir()
{
    QDir::setCurrent(previous);
}

void WorkDir::Write(const std::string& name, const std::string& bytes) const
{
    QFile file(dir.filePath(QString::fromStdString(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

ModalRobot::ModalRobot()
{
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
    timer.start();
}

void ModalRobot::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    Reply reply;
    if (!replies.empty()) {
        reply = replies.front();
        replies.pop_front();
    }
    if (auto* box = dynamic_cast<TErrorBox*>(modal)) {
        shown.push_back({ShownBox::Error, FromQ(box->windowTitle()), box->Text(), box->icon(), {}, {}});
        box->button(reply.action == Reply::Abort ? QMessageBox::Abort : QMessageBox::Ok)->click();
        return;
    }
    if (auto* box = dynamic_cast<TMessageBox*>(modal)) {
        shown.push_back({ShownBox::Message, FromQ(box->windowTitle()), box->Text(), box->icon(), {}, {}});
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (auto* box = dynamic_cast<TInputBox*>(modal)) {
        shown.push_back({ShownBox::Input, FromQ(box->windowTitle()), {}, 0, FromQ(box->labelText()),
                         FromQ(box->textValue())});
        auto* buttons = box->findChild<QDialogButtonBox*>();
        if (reply.action == Reply::Cancel) {
            PressButton(buttons, QDialogButtonBox::Cancel);
            return;
        }
        if (reply.action == Reply::Type) {
            auto* edit = box->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(reply.text));
            if (reply.text.empty())
                edit->clear();
        }
        PressButton(buttons, QDialogButtonBox::Ok);
        return;
    }
    // A box the program should not show: close it so that the test ends.
    shown.push_back({ShownBox::Message, FromQ(modal->windowTitle()), "<unknown box>", 0, {}, {}});
    modal->close();
}

Program::Program(const std::string& lakeFile, uint32_t seed)
{
    dir.WriteLakes(lakeFile);
    lakes = std::make_unique<TfLakes>();
    help = std::make_unique<TfHelp>();
    RandSeed(seed);
}

std::map<std::string, LakeSpec> ByName(const std::vector<LakeSpec>& lakes)
{
    std::map<std::string, LakeSpec> byName;
    for (const auto& l : lakes)
        byName[l.name] = l;
    return byName;
}

void ChooseItem(TComboBox* list, const std::string& text)
{
    const auto& items = list->Items();
    const auto it = std::find(items.begin(), items.end(), text);
    QVERIFY2(it != items.end(), text.c_str());
    list->setCurrentIndex(static_cast<int>(it - items.begin()));
    QCOMPARE(list->Text(), text);
}

void TickAllBoxes(TfLakes* f)
{
    for (TCheckBox* box : {f->cbCountry1, f->cbCountry2, f->cbCountry3, f->cbCountry4, f->cbCountry5})
        box->setChecked(true);
}

void VerifyNoBoxTicked(const TfLakes* f)
{
    for (const TCheckBox* box : {f->cbCountry1, f->cbCountry2, f->cbCountry3, f->cbCountry4, f->cbCountry5})
        QVERIFY2(!box->isChecked(), box->Caption().c_str());
}

bool Shown(const QWidget* w)
{
    return !w->isHidden();
}

int32_t Rate(int32_t correct, int32_t asked)
{
    return static_cast<int32_t>(std::lrint(static_cast<double>(correct) / asked * 100.0));
}

void VerifyControlsOf(const TfLakes& f, int kind)
{
    const bool lakeKind = kind != QuizLargest;
    QCOMPARE(Shown(f.laLake), lakeKind);
    QCOMPARE(Shown(f.edLake), lakeKind);
    QCOMPARE(Shown(f.laCountry), !lakeKind);
    QCOMPARE(Shown(f.edCountry), !lakeKind);
    QCOMPARE(Shown(f.laRegion), kind == QuizRegion);
    QCOMPARE(Shown(f.cobRegion), kind == QuizRegion);
    QCOMPARE(Shown(f.laCountries), kind == QuizCountries);
    QCOMPARE(Shown(f.cbCountry1), kind == QuizCountries);
    QCOMPARE(Shown(f.laArea), kind == QuizArea);
    QCOMPARE(Shown(f.cobArea), kind == QuizArea);
    QCOMPARE(Shown(f.laUArea), kind == QuizArea);
    QCOMPARE(Shown(f.laLake2), kind == QuizLargest);
    QCOMPARE(Shown(f.cobLakes), kind == QuizLargest);
}

std::vector<LakeSpec> ThirtyLakesEightInRussia()
{
    std::vector<LakeSpec> lakes;
    const char regions[] = {'M', 'N', 'S', 'E'};
    for (int i = 0; i < 22; ++i) {
        const std::string n = std::to_string(i + 1);
        lakes.push_back({"Lake " + n, "Country " + std::to_string(i % 6 + 1), 100 + 50 * i,
                         (100 + 50 * i) * 100 / 259, regions[i % 4],
                         i < 6 ? "Country " + std::to_string(i + 1) : ""});
    }
    for (int i = 0; i < 8; ++i) {
        lakes.push_back({"Russian Lake " + std::to_string(i + 1), "Russia", 300 + 100 * i,
                         (300 + 100 * i) * 100 / 259, 'R', i == 0 ? "Russia" : ""});
    }
    return lakes;
}

} // namespace test
