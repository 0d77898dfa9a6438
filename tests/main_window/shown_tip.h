// The tooltip on screen, as the user reads it: plain text, whether Qt holds
// it as plain or as rich text.
#pragma once

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

inline QString ShownTip()
{
    const QString tip = QToolTip::text();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}
