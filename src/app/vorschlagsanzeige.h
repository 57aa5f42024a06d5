// The suggestion for the message selected in a result list, under the
// list: what to change (in the words a student reads), what else changes,
// "Übernehmen" to apply it and "Weitere Vorschläge" to step through the
// others. Without a suggestion it says so. Where the room is low it
// scrolls. The panel only shows; the plan editing finds the suggestions and
// applies them.
#pragma once

#include "planning/vorschlaege.h"

#include <QScrollArea>

#include <optional>

class QLabel;
class QPushButton;

namespace mivo {

class TVorschlagsAnzeige : public QScrollArea {
    Q_OBJECT
public:
    explicit TVorschlagsAnzeige(QWidget* parent = nullptr);

    // Shows the best suggestion for a message (the panel appears).
    void Zeigen(const TMeldungsVorschlaege& vorschlaege);
    // Nothing selected: the panel goes.
    void Leeren();
    // The suggestion shown; nothing when none is.
    const TVorschlag* aktueller() const;

    // As high as its content, no more.
    QSize sizeHint() const override;

    QPushButton* btnUebernehmen() const { return btnUebernehmen_; }
    QPushButton* btnWeitere() const { return btnWeitere_; }
    QLabel* lblText() const { return lblText_; }

signals:
    // "Übernehmen" for the suggestion shown.
    void uebernehmen(const TVorschlag& vorschlag);
    // The cells the shown suggestion changes (empty: none).
    void zellenGeaendert(const std::vector<VorschlagZelle>& zellen);

private:
    void anzeigen();

    std::optional<TMeldungsVorschlaege> vorschlaege_;
    std::size_t index_ = 0;
    QLabel* lblTitel_;
    QLabel* lblText_;
    QLabel* lblFolgen_;
    QPushButton* btnUebernehmen_;
    QPushButton* btnWeitere_;
};

} // namespace mivo
