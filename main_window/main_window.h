// The program's one window, Form1 of class TForm1: five inputs (decimal,
// binary, octal, hexadecimal, text) with their mode buttons, five read-only
// results, the status line and the close button.
//
// Everything the program does happens in the handlers below, one at a time,
// on the user-interface thread. Creating a TForm1 builds every control, then
// runs FormCreate, which shows the window; closing it (the close button, the
// close box, Alt+F4, Alt+S, or S alone on a focused button) ends the
// program's event loop.
//
// What the handlers rely on from the controls:
// - QLineEdit::setText() with a different text runs that edit's change
//   handler nested, to its end, before it returns; the same text runs
//   nothing. Edit7 turns letters into capitals as they arrive, setText()
//   included. No edit has a length limit.
// - An edit that gets the focus from code or from the keyboard has its whole
//   text selected.
// - setToolTip() sets a control's hint: only the part before a first "|"
//   shows, nothing when that part is empty (then not the parent's hint
//   either), and a control without a hint shows its nearest parent's.
// - Panel1->setText() sets the status line; Panel1->repaint() draws it at
//   once.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    // The controls, owned by the window. Odd edits are the inputs, even
    // edits the results of the same row: decimal, binary, octal,
    // hexadecimal, ASCII from top to bottom.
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
    QLabel *Panel1 = nullptr;       // the status line; a click shows the about box

private slots:
    void FormCreate();

    // Change handlers of the inputs, run by textChanged.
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

    void Panel1Click();

private:
    // Rounding warning, repaint of the status line, then Anzeige.
    void Gross();
    // Each result's hint becomes its text.
    void Anzeige();

    void NumberChange(QLineEdit *input, int base, QLineEdit *ownResult, const QString &success);
    void ModeClick(const QString &status, QLineEdit *input, void (TForm1::*change)());

    void CreateControls();
    void ConnectHandlers();
    void CopyResult(QLineEdit *result);
};
