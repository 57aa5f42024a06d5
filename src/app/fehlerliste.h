// One of the three result lists: the message texts of one group, one per
// row, wrapped to the list's width. The current row's text goes to the
// message line while the list has the focus.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace mivo {

class TFehlerListe : public QTableWidget {
    Q_OBJECT
public:
    explicit TFehlerListe(QWidget* parent = nullptr);

    // Replaces the rows and stands on the first one.
    void setTexte(const QStringList& texte);
    QStringList texte() const;
    // The text of the current row; empty when the list is empty.
    QString aktuellerText() const;
    // The text of the selected row; empty when no row is selected.
    QString ausgewaehlterText() const;

signals:
    void meldungGewaehlt(const QString& text);
    // A row was selected (its text) or the selection went (empty).
    void auswahlGeaendert(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void zeilenhoehenAnpassen();
    bool anpassungGeplant_ = false;
};

} // namespace mivo
