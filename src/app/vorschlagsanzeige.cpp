/*
 * Shows one suggestion at a time from a set of suggestions, inside a scroll area that never
 * scrolls sideways. Zeigen stores a copy of the set, starts at the first entry and makes the panel
 * visible. anzeigen fills the title, the text and the list of consequences from the current index.
 * "Weitere Vorschläge" advances the index cyclically, and "Übernehmen" emits a copy of the shown
 * entry. Every fill and every Leeren emits zellenGeaendert, so listeners always learn which cells
 * the shown entry touches, or that none are touched.
 */
#include "app/vorschlagsanzeige.h"

#include "app/flusslayout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mivo {

TVorschlagsAnzeige::TVorschlagsAnzeige(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pnlVorschlag"));
    setFrameShape(QFrame::NoFrame);
    // The inner widget follows the viewport's width, and the horizontal bar is switched off, so
    // long texts wrap instead of scrolling sideways.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* innen = new QWidget(this);
    innen->setObjectName(QStringLiteral("pnlVorschlagInhalt"));
    innen->setAutoFillBackground(true);
    QPalette pal = innen->palette();
    pal.setColor(QPalette::Window, QColor(0xe8, 0xf1, 0xfb));
    innen->setPalette(pal);
    auto* l = new QVBoxLayout(innen);
    l->setContentsMargins(4, 3, 4, 3);
    l->setSpacing(2);

    lblTitel_ = new QLabel(innen);
    lblTitel_->setObjectName(QStringLiteral("lblVorschlagTitel"));
    QFont fett = lblTitel_->font();
    fett.setBold(true);
    lblTitel_->setFont(fett);
    lblText_ = new QLabel(innen);
    lblText_->setObjectName(QStringLiteral("lblVorschlag"));
    lblText_->setWordWrap(true);
    lblFolgen_ = new QLabel(innen);
    lblFolgen_->setObjectName(QStringLiteral("lblVorschlagFolgen"));
    lblFolgen_->setWordWrap(true);
    // The title and the buttons on top, so that they stay in sight when the
    // text scrolls; they wrap where the panel is narrow.
    auto* kopfLeiste = new QWidget(innen);
    auto* kopf = new TFlussLayout(kopfLeiste, 5, 2);
    // The title label was created on the inner panel and is moved into the head bar so that the
    // flow layout manages it next to the buttons.
    lblTitel_->setParent(kopfLeiste);
    // The title gets the same fixed height of 21 as the two buttons, so that the items of one flow
    // row line up.
    lblTitel_->setFixedHeight(21);
    kopf->addWidget(lblTitel_);
    btnUebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), kopfLeiste);
    btnUebernehmen_->setObjectName(QStringLiteral("btnVorschlagUebernehmen"));
    btnUebernehmen_->setToolTip(QStringLiteral("Den Vorschlag in den Plan übernehmen"));
    btnWeitere_ = new QPushButton(QStringLiteral("Weitere Vorschläge"), kopfLeiste);
    btnWeitere_->setObjectName(QStringLiteral("btnWeitereVorschlaege"));
    for (QPushButton* b : {btnUebernehmen_, btnWeitere_}) {
        b->setFixedHeight(21);
        // With autoDefault off, a focused button does not become the default button that Return
        // would press in a dialog.
        b->setAutoDefault(false);
        kopf->addWidget(b);
    }
    l->addWidget(kopfLeiste);
    l->addWidget(lblText_);
    l->addWidget(lblFolgen_);
    // Extra height stays below the text.
    l->addStretch(1);
    setWidget(innen);

    connect(btnUebernehmen_, &QPushButton::clicked, this, [this] {
        // A copy: applying it refreshes the lists, which clears this panel.
        if (const TVorschlag* v = aktueller())
            emit uebernehmen(TVorschlag(*v));
    });
    connect(btnWeitere_, &QPushButton::clicked, this, [this] {
        if (!vorschlaege_ || vorschlaege_->vorschlaege.empty())
            return;
        // The index wraps around: with three suggestions, index 2 goes back to 0.
        index_ = (index_ + 1) % vorschlaege_->vorschlaege.size();
        anzeigen();
    });
    // The panel stays hidden until Zeigen first gives it something to show.
    hide();
}

void TVorschlagsAnzeige::Zeigen(const TMeldungsVorschlaege& vorschlaege)
{
    // The set is stored as a copy, and the index is reset, so that each new message starts at its
    // first suggestion.
    vorschlaege_ = vorschlaege;
    index_ = 0;
    anzeigen();
    show();
}

void TVorschlagsAnzeige::Leeren()
{
    // When nothing is shown, clearing does nothing, so repeated calls emit no extra empty signal.
    if (!vorschlaege_)
        return;
    vorschlaege_.reset();
    index_ = 0;
    hide();
    emit zellenGeaendert({});
}

QSize TVorschlagsAnzeige::sizeHint() const
{
    const QWidget* innen = widget();
    // The height is taken from heightForWidth at the viewport's width, so wrapped label lines
    // count; without height-for-width the inner widget's own hint is used.
    const int hoehe =
        innen->hasHeightForWidth() ? innen->heightForWidth(viewport()->width()) : innen->sizeHint().height();
    return {QScrollArea::sizeHint().width(), hoehe};
}

const TVorschlag* TVorschlagsAnzeige::aktueller() const
{
    // This also yields nullptr when the set holds no suggestions, which anzeigen shows as the
    // no-suggestion text.
    if (!vorschlaege_ || index_ >= vorschlaege_->vorschlaege.size())
        return nullptr;
    return &vorschlaege_->vorschlaege[index_];
}

void TVorschlagsAnzeige::anzeigen()
{
    // anzeigen requires vorschlaege_ to be set: Zeigen sets it just before the call, and the
    // "Weitere" handler returns early when it is unset.
    const std::size_t anzahl = vorschlaege_->vorschlaege.size();
    const TVorschlag* v = aktueller();
    btnUebernehmen_->setVisible(v != nullptr);
    btnWeitere_->setVisible(anzahl > 1);
    if (!v) {
        lblTitel_->setText(QStringLiteral("Vorschlag"));
        lblText_->setText(QString::fromUtf8(kKeinVorschlag));
        lblFolgen_->clear();
        lblFolgen_->hide();
        updateGeometry();
        emit zellenGeaendert({});
        return;
    }
    // The index is zero-based, so index 1 of 3 appears as "Vorschlag 2 von 3"; with a single
    // suggestion the title has no count.
    lblTitel_->setText(anzahl > 1 ? QStringLiteral("Vorschlag %1 von %2").arg(index_ + 1).arg(anzahl)
                                  : QStringLiteral("Vorschlag"));
    lblText_->setText(v->text);
    QStringList folgen;
    // One entry of behebt is not counted as "further": three entries read "Behebt auch 2 weitere
    // Meldungen.", and two entries use the singular text.
    if (v->behebt.size() > 1)
        folgen << (v->behebt.size() == 2
                       ? QStringLiteral("Behebt auch eine weitere Meldung.")
                       : QStringLiteral("Behebt auch %1 weitere Meldungen.").arg(v->behebt.size() - 1));
    if (!v->neu.isEmpty())
        folgen << (v->neu.size() == 1 ? QStringLiteral("Ein neuer Hinweis erscheint.")
                                      : QStringLiteral("%1 neue Hinweise erscheinen.").arg(v->neu.size()));
    // Consequences the suggestion carries as text are appended as they are, one per line, after
    // the counted ones.
    for (const QString& f : v->folgen)
        folgen << f;
    lblFolgen_->setText(folgen.join(QLatin1Char('\n')));
    lblFolgen_->setVisible(!folgen.isEmpty());
    // updateGeometry is needed because sizeHint follows the content, which has just changed.
    updateGeometry();
    emit zellenGeaendert(v->zellen);
}

} // namespace mivo
