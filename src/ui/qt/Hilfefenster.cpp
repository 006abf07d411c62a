#include "ui/qt/Hilfefenster.h"

#include "ui/Datenordner.h"
#include "ui/qt/Bild.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QPointer>
#include <QSplitter>
#include <QTextBrowser>
#include <QWindow>

namespace Hilfefenster {

namespace {

const QString seitenbasis = QStringLiteral("qthelp://de.morvilo.hilfe/hilfe/");

const QString fehltHinweis =
    QStringLiteral("<h2>Die Hilfe fehlt</h2>"
                   "<p>Die Hilfedatei &bdquo;%1&ldquo; wurde nicht gefunden. Sie gehört in den Ordner des "
                   "Programms.</p><p>Bitte frage deine Lehrerin oder deinen Lehrer.</p>");

QString& programmordner() {
    static QString ordner;
    return ordner;
}

// Shows the pages of the help file, and the pages' pictures and links, from the help engine.
class Seitenansicht : public QTextBrowser {
public:
    Seitenansicht(QHelpEngine* hilfe, QWidget* eltern) : QTextBrowser(eltern), hilfe_(hilfe) {}

    QVariant loadResource(int type, const QUrl& name) override {
        if (hilfe_ && name.scheme() == QLatin1String("qthelp"))
            return hilfe_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* hilfe_;
};

class Fenster : public QWidget {
public:
    explicit Fenster(const QString& datei) {
        setWindowTitle(QStringLiteral("Morvilo – Hilfe"));
        setWindowIcon(ui::fenstersymbol());
        resize(860, 600);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);

        if (!datei.isEmpty()) {
            hilfe_ = new QHelpEngine(datei, this);
            if (!hilfe_->setupData() || hilfe_->registeredDocumentations().isEmpty()) {
                delete hilfe_;
                hilfe_ = nullptr;
            }
        }
        seiten_ = new Seitenansicht(hilfe_, this);
        if (!hilfe_) {
            seiten_->setHtml(fehltHinweis.arg(hilfedateiname));
            layout->addWidget(seiten_);
            return;
        }

        auto* teiler = new QSplitter(this);
        QHelpContentWidget* inhalt = hilfe_->contentWidget();
        teiler->addWidget(inhalt);
        teiler->addWidget(seiten_);
        teiler->setSizes({290, 570});
        layout->addWidget(teiler);
        connect(inhalt, &QHelpContentWidget::linkActivated, seiten_,
                [this](const QUrl& url) { seiten_->setSource(url); });
        // One click on an entry opens its page, as children expect of a list of topics.
        connect(inhalt, &QHelpContentWidget::clicked, seiten_, [this](const QModelIndex& eintrag) {
            if (const QHelpContentItem* punkt = hilfe_->contentModel()->contentItemAt(eintrag))
                seiten_->setSource(punkt->url());
        });
        // The contents list marks the page on show; the new address arrives with the signal.
        const auto markieren = [inhalt](const QUrl& seite) {
            const QModelIndex eintrag = inhalt->indexOf(seite);
            if (eintrag.isValid())
                inhalt->setCurrentIndex(eintrag);
        };
        connect(seiten_, &QTextBrowser::sourceChanged, inhalt, markieren);
        connect(hilfe_->contentModel(), &QHelpContentModel::contentsCreated, inhalt,
                [this, inhalt, markieren] {
                    inhalt->expandAll();
                    markieren(seiten_->source());
                });
    }

    // The help belongs to no window, so no window takes it along when it closes. While a modal
    // window runs, only that window and its transient children take input: the help window
    // follows the modal window on top as a transient child, and lets go of it once it is hidden.
    void anModalesFensterHaengen() {
        QWindow* eigenes = windowHandle();
        QWindow* modal = QGuiApplication::modalWindow();
        if (!eigenes || eigenes->transientParent() == modal)
            return;
        disconnect(traeger_);
        eigenes->setTransientParent(modal);
        if (modal)
            traeger_ = connect(modal, &QWindow::visibleChanged, this, [this](bool sichtbar) {
                if (!sichtbar)
                    QMetaObject::invokeMethod(this, &Fenster::anModalesFensterHaengen, Qt::QueuedConnection);
            });
    }

    void oeffnen(const QString& thema) {
        if (!hilfe_)
            return;
        QUrl seite(seitenbasis + thema);
        if (thema.isEmpty() || hilfe_->fileData(seite).isEmpty())
            seite = QUrl(seitenbasis + startseite);
        seiten_->setSource(seite);
    }

protected:
    bool event(QEvent* ereignis) override {
        // A modal window shown after the help opened blocks it first.
        if (ereignis->type() == QEvent::WindowBlocked)
            QMetaObject::invokeMethod(this, &Fenster::anModalesFensterHaengen, Qt::QueuedConnection);
        return QWidget::event(ereignis);
    }

private:
    QHelpEngine* hilfe_ = nullptr;
    Seitenansicht* seiten_ = nullptr;
    QMetaObject::Connection traeger_;
};

QPointer<Fenster>& offen() {
    static QPointer<Fenster> fenster;
    return fenster;
}

} // namespace

QString hilfedatei(const QString& programmordner) {
    const QString pfad = ui::datenpfad(hilfedateiname, programmordner);
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

void setzeProgrammordner(const QString& ordner) {
    schliessen();
    programmordner() = ordner;
}

void zeigen(const QString& thema) {
    if (!offen()) {
        const QString ordner =
            programmordner().isEmpty() ? QCoreApplication::applicationDirPath() : programmordner();
        offen() = new Fenster(hilfedatei(ordner));
    }
    // Only a created window can take a transient parent.
    offen()->winId();
    offen()->anModalesFensterHaengen();
    offen()->oeffnen(thema);
    offen()->show();
    offen()->raise();
    offen()->activateWindow();
}

QWidget* fenster() {
    return offen();
}

void schliessen() {
    delete offen();
}

} // namespace Hilfefenster
