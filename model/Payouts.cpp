#include "model/Payouts.h"

#include "model/AmountText.h"
#include "model/Model.h"

#include <charconv>

std::optional<int32_t> ReadPayout(QStringView text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    // Characters beyond Latin-1 turn into '?' and stop the number like any other.
    const QByteArray digits = text.sliced(first).toLatin1();
    // No sign: a payout is never below 0, and "+250" is not how it is written.
    if (digits.isEmpty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    const char* end = digits.constData() + digits.size();
    long long value = 0;
    const auto [stop, error] = std::from_chars(digits.constData(), end, value);
    if (error != std::errc() || stop != end || value > kMaxPayout) return std::nullopt;
    return static_cast<int32_t>(value);
}

void SetPayout(Model& m, int correct, int32_t kronor) {
    if (correct < 5 || correct > 7) return;
    Model::Batch batch(m);
    m.PayoutPerRow[correct] = kronor;
    const QString text = RightAlign8(kronor);
    // The grading and the win chance's figures go by their stamps when the
    // payout differs.
    m.gradingDisplay.Utd[correct] = text;
    m.chance.UtdEdit[correct] = text;
    m.notify(Model::Grading | Model::Chance);
}

void LeavePayoutField(Model& m, int correct, const QString& text) {
    if (correct < 5 || correct > 7) return;
    SetPayout(m, correct, ReadPayout(text).value_or(m.PayoutPerRow[correct]));
}
