// The program's one window, Form1 of class TForm1: five inputs (decimal,
// binary, octal, hexadecimal, text) with their mode buttons, five read-only
// results, the status line and the close button.
//
// Everything the program does happens in the handlers below, one at a time,
// on the user-interface thread. Creating a TForm1 builds every control, then
// runs FormCreate, which shows the window; closing it (the close button, the
// close box, Alt+F4, Alt+S, or S alone on a focused button) ends the
// program's event loop. On Windows the window is a tool window, which the
// taskbar and the task switcher leave out; the program's entry there is a
// window of no size titled with the application's name, which owns it
// (application_window_p.h).
//
// What the handlers rely on from the controls stands with each of them: the
// edits in edit_p.h, input_edit_p.h and result_edit_p.h, the status line in
// status_line_p.h, the hints in hints_p.h.
#pragma once

#include "results/results.h"

#include <QWidget>

#include <memory>
#include <string_view>

class QGroupBox;
class QLineEdit;
class QPoint;
class QPushButton;
class QRect;

namespace radixo {

class ApplicationWindow;
class InputEdit;
class ResultEdit;
class TPanel;

} // namespace radixo

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    // The longest text Edit9 takes, the rule's (results/results.h). A longer
    // one, typed, pasted, dropped or committed by an input method, is refused
    // as it arrives: the status line shows TooLongText(), and Edit9, the
    // results and their hints keep what they held. A keystroke into Edit9
    // lists all the codes again in four notations; bench/window_bench.cpp
    // times one at lengths on both sides of this one.
    static constexpr int kLongestText = static_cast<int>(radixo::LongestInput(radixo::InputKind::Text));
    static QString TooLongText();

    // The controls, owned by the window. Odd edits are the inputs
    // (InputEdit), even edits the results (ResultEdit) of the same row:
    // decimal, binary, octal, hexadecimal, ASCII from top to bottom.
    QGroupBox *GroupBox1 = nullptr; // "Input"
    QPushButton *Button1 = nullptr; // "Decimal"
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button2 = nullptr; // "Binary"
    QPushButton *Button3 = nullptr; // "Octal"
    QPushButton *Button4 = nullptr; // "Hex"
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QPushButton *Button5 = nullptr; // "ASCII"
    QLineEdit *Edit9 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // "Result"
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLineEdit *Edit10 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "&Schließen": closes the window
    radixo::TPanel *Panel1 = nullptr; // the status line; a click shows the about box

private slots:
    void FormCreate();

    // Change handlers of the inputs, run by InputEdit::Change: after a keystroke
    // once the input has taken it in whole, caret and all.
    void Edit1Change();
    void Edit3Change();
    void Edit5Change();
    void Edit7Change();
    void Edit9Change();

    // Mode buttons.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // A double-click on a result copies its whole text.
    void Edit2DblClick();
    void Edit4DblClick();
    void Edit6DblClick();
    void Edit8DblClick();
    void Edit10DblClick();

    // A change that would have made Edit9 longer than kLongestText was
    // refused.
    void Edit9TooLong();

    // A click on the status line, or F1 anywhere in the window.
    void Panel1Click();

private:
    // After a number conversion: the status line, which may show the
    // rounding warning, drawn at once where it changed, then Anzeige.
    void Gross();
    // Each result's hint becomes its text.
    void Anzeige();

    // One number input and what belongs to it, read by its change handler
    // and its mode button. What a conversion shows, its status text included,
    // and how long an input the kind takes, come from the rule
    // (results/results.h).
    struct NumberRow {
        QLineEdit *TForm1::*input;
        radixo::InputKind kind;
        QLineEdit *TForm1::*ownResult;
        std::string_view modeText; // the mode button's status text (UTF-8)
        void (TForm1::*change)();
    };
    static const NumberRow kDecimal;
    static const NumberRow kBinary;
    static const NumberRow kOctal;
    static const NumberRow kHex;

    void NumberChange(const NumberRow &row);
    // Wrong input, as the change handler finds it, for a text too long to
    // read, refused before it reached the input.
    void NumberTooLong(const NumberRow &row);
    void ModeClick(const NumberRow &row);
    void ModeClick(std::string_view status, QLineEdit *input, void (TForm1::*change)());

    // Each creates one control under its name at its designed place (in
    // pixels for the designed font), gives it its caption or hint and what
    // a screen reader says of it, and connects its handler.
    QGroupBox *CreateGroupBox(const QString &name, const QRect &place, const QString &caption,
                              const QString &hint, const QString &description);
    QPushButton *CreateModeButton(const QString &name, const QPoint &place, const QString &caption,
                                  std::string_view modeText, void (TForm1::*click)());
    radixo::InputEdit *CreateInput(const QString &name, const QPoint &place, const QString &hint,
                                   void (TForm1::*change)());
    radixo::InputEdit *CreateNumberInput(const NumberRow &row, const QString &name, const QPoint &place,
                                         const QString &hint);
    radixo::ResultEdit *CreateResult(const QString &name, const QPoint &place, const QString &what,
                                     const QString &hint, void (TForm1::*dblClick)());
    void Place(QWidget *control, const QString &name, const QRect &designed);

    void CreateControls();
    void CopyResult(QLineEdit *result);

    // The factor for the designed places and sizes, worked out once by
    // CreateControls() before the first control is placed.
    double scale_ = 1.0;

    // On Windows, where the window is a tool window, the program's window in
    // the taskbar and the task switcher, which owns it; none elsewhere.
    std::unique_ptr<radixo::ApplicationWindow> applicationWindow_;
};
