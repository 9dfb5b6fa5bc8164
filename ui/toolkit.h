// A thin layer over Qt Widgets that gives the program the behaviour it
// expects of its GUI library: controls that hold their texts as UTF-8
// std::string, menu items whose check marks only the handlers change, an
// application object that reports escaped errors in an OK/Abort box, and the
// modal message and input boxes.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

QString ToQ(std::string_view s);
std::string FromQ(const QString& s);

// Colours; clDefault is the toolkit's own colour for the control.
using TColor = QColor;
inline const TColor clDefault;
inline const TColor clLime(0, 255, 0);
inline const TColor clRed(255, 0, 0);

struct TBounds {
    int Left, Top, Width, Height;
};

// The window face: Liberation Sans, or the system's own face.
QFont FontOfHeight(int pixels, bool bold = false, bool underline = false);
// "Consolas", or a fixed-pitch face of the system where it is missing.
QFont FixedFont(int pixels);

// An icon of square images, one file a size: pattern holds %1 for the size.
// Each file is read when a pixmap of about its size is first needed.
QIcon IconFromFiles(const QString& pattern, std::vector<int> sizes);

// A label that sizes itself to its caption.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, const char* name, int left, int top, std::string_view caption);
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string_view caption);
    void SetTop(int top) { move(x(), top); }

private:
    std::string fCaption;
};

// A caption of fixed size, centred in its width.
class TStaticText : public QLabel {
public:
    TStaticText(QWidget* parent, const char* name, TBounds b, std::string_view caption);
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string_view caption);

private:
    std::string fCaption;
};

// A read-only one-line edit box with a settable background colour.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* parent, const char* name, TBounds b);
    const std::string& Text() const { return fText; }
    void SetText(std::string_view text);
    const TColor& Color() const { return fColor; }
    void SetColor(const TColor& color);

private:
    std::string fText;
    TColor fColor;
};

// A drop-down list that allows only a choice among its items.
class TComboBox : public QComboBox {
public:
    TComboBox(QWidget* parent, const char* name, TBounds b);
    const std::vector<std::string>& Items() const { return fItems; }
    void Clear();
    void AddItem(std::string_view item);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    // The text of the chosen item; empty when none is chosen.
    std::string Text() const;
    void showPopup() override;

private:
    std::vector<std::string> fItems;
    bool fItemHeightSet = false;
};

// A check box that sizes itself to its caption.
class TCheckBox : public QCheckBox {
public:
    TCheckBox(QWidget* parent, const char* name, int left, int top, std::string_view caption);
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string_view caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

private:
    std::string fCaption;
};

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const char* name, TBounds b, std::string_view caption);
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string_view caption);

private:
    std::string fCaption;
};

// A grid whose first column is a fixed title column; the user edits no cell.
// It paints its cells itself, in a sunken frame: grid lines, the title column
// on the button colour, the other cells on the base colour, each text in the
// grid's font, left-aligned 1 pixel from the cell's edge and cut off where it
// is too long. It takes the focus and then shows a focus frame on its first
// cell; its accessible description holds the texts of its rows.
class TStringGrid : public QFrame {
public:
    TStringGrid(QWidget* parent, const char* name, TBounds b, int cols, int rows);
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string_view text);
    int ColumnCount() const { return fCols; }
    int RowCount() const { return fRows; }
    int ColumnWidth(int col) const { return fWidths.at(static_cast<size_t>(col)); }
    void SetColumnWidth(int col, int width);
    int RowHeight(int row) const;
    // The cell's area inside its grid lines, in the grid's coordinates.
    QRect CellRect(int col, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    size_t Index(int col, int row) const;
    void Describe();

    int fCols, fRows;
    std::vector<int> fWidths;
    std::vector<std::string> fCells;
    std::vector<QString> fShown;
};

// A read-only multi-line text box that wraps its lines.
class TMemo : public QPlainTextEdit {
public:
    TMemo(QWidget* parent, const char* name, TBounds b, std::string_view text);
};

// A menu item. Choosing it runs its click handler; its check mark changes
// only through SetChecked, never by the choice itself.
class TMenuItem : public QAction {
public:
    TMenuItem(QObject* parent, const char* name, std::string_view caption);
    bool Checked() const { return fChecked; }
    void SetChecked(bool checked);
    void OnClick(std::function<void()> handler) { fHandler = std::move(handler); }
    // Runs the click handler as if the user had chosen the item.
    void Click();

private:
    bool fChecked = false;
    std::function<void()> fHandler;
};

// A modal message box with one OK button; Text() is the text as given,
// line breaks written CR LF.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(std::string_view title, std::string_view text, Icon icon);
    const std::string& Text() const { return fText; }

private:
    std::string fText;
};

enum class TMsgType { Warning, Information };
void ShowMessageBox(std::string_view title, std::string_view text, TMsgType type);

// A modal box with a prompt and a one-line edit field holding the default
// text. OK gives back the edited text; Cancel or closing gives back the default.
class TInputBox : public QInputDialog {
public:
    TInputBox(std::string_view title, std::string_view prompt, std::string_view defaultText);
};
std::string InputBox(std::string_view title, std::string_view prompt, std::string_view defaultText);

// The application object: runs handlers and reports any error that escapes
// one in a modal box with the error's message and the buttons OK and Abort.
// OK goes on with the rest of that handler skipped; Abort ends the program.
class TApplication {
public:
    static void Run(const std::function<void()>& handler);
    static void ShowException(const std::string& message);
    // What Abort does; tests replace it. The default ends the process at once.
    static void SetAbortAction(std::function<void()> action);

    // Wraps a handler for a signal connection.
    template <class F>
    static auto Guarded(F f)
    {
        return [f]() { Run(f); };
    }
};

// The error box itself, so that tests can find it.
class TErrorBox : public QMessageBox {
public:
    explicit TErrorBox(const std::string& message);
    const std::string& Text() const { return fText; }

private:
    std::string fText;
};

// The program's one random generator.
void RandSeed(uint32_t seed);
// Seeds from the system's millisecond tick count.
void Randomize();
// A uniform random number from 0 to n - 1; n must be positive.
int32_t Random(int32_t n);
uint32_t TickCount();
