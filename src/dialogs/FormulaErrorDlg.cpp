/*
 * Fills the shared error frame in the constructor, so the text is complete and the sound requested
 * before the dialog is run. Label, message, sentence and formula are appended in that order, and
 * red spans inside a text are set after it is appended, by their positions in the plain text.
 */
#include "dialogs/FormulaErrorDlg.h"

#include "dialogs/ErrorDialogFrame.h"
#include "dialogs/ErrorRichEdit.h"
#include "study/StringTable.h"

namespace {

constexpr std::string_view kPartPlaceholder = "%s";

} // namespace

CFormulaErrorDlg::CFormulaErrorDlg(QWidget* parent, std::string label, std::string message, std::string expression,
                                   int32_t errorStart, int32_t errorLength, std::string failingPart,
                                   uint32_t messageId)
    : QDialog(parent), m_strLabel(std::move(label)), m_strMessage(std::move(message)),
      m_strExpression(std::move(expression)), m_nErrorStart(errorStart), m_nErrorLength(errorLength),
      m_strFailingPart(std::move(failingPart)), m_nMessageId(messageId), m_richEdit(BuildErrorDialogFrame(*this))
{
    OnInitDialog();
}

bool CFormulaErrorDlg::OnInitDialog()
{
    const QTextCharFormat red = m_richEdit->VerdanaFormat(Qt::red);
    m_richEdit->Append(m_strLabel + "\n" + m_strMessage + "\n", m_richEdit->DefaultFormat());
    AppendSentence();
    // Spans count from the formula's own start, whatever came before it.
    const int expressionStart = m_richEdit->PlainLength();
    // If 40 characters came before, an error start of 5 with length 3 turns characters 45 to 47
    // red. A negative start leaves the whole formula black.
    m_richEdit->Append(m_strExpression, m_richEdit->VerdanaFormat());
    // The formula is the last text, so the span cannot reach past it.
    if (m_nErrorStart >= 0)
        m_richEdit->FormatSpan(expressionStart + m_nErrorStart, m_nErrorLength, red);
    PlayErrorDialogSound();
    return true;
}

void CFormulaErrorDlg::AppendSentence()
{
    // Id 0 means there is no sentence to load, so the failing part stands alone on its line.
    if (m_nMessageId == 0) {
        m_richEdit->Append(m_strFailingPart + "\n", m_richEdit->VerdanaFormat(Qt::red));
        return;
    }
    const std::string sentence = LoadProgramString(m_nMessageId);
    const size_t placeholder = sentence.find(kPartPlaceholder);
    const int sentenceStart = m_richEdit->PlainLength();
    // A sentence without the placeholder is shown as it is, and the failing part is then left out.
    if (placeholder == std::string::npos) {
        m_richEdit->Append(sentence + "\n", m_richEdit->DefaultFormat());
        return;
    }
    std::string filled = sentence;
    filled.replace(placeholder, kPartPlaceholder.size(), m_strFailingPart);
    m_richEdit->Append(filled + "\n", m_richEdit->DefaultFormat());
    // With the sentence "Near %s" and the part "A+B", the placeholder is at 5, so three characters
    // from sentenceStart + 5 turn red.
    m_richEdit->FormatSpan(sentenceStart + static_cast<int>(placeholder), static_cast<int>(m_strFailingPart.size()),
                           m_richEdit->VerdanaFormat(Qt::red));
}
