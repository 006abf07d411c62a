#include "Frist.h"
#include "protocol/Klassenliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace protocol;

class TestKlassenliste : public QObject {
    Q_OBJECT

    // "Lisa Berg;2b" for each child, "3:Steuerzeichen" for each refused line.
    static QStringList kinderText(const Klassenliste& liste) {
        QStringList text;
        for (const Listenkind& k : liste.kinder)
            text << k.name + u';' + k.klasse;
        return text;
    }
    static QStringList abgelehntText(const Klassenliste& liste) {
        static const QStringList namen{u"KeinUtf8"_s, u"Steuerzeichen"_s, u"ZuLang"_s,
                                       u"OhneName"_s, u"KeineKlasse"_s,   u"Doppelt"_s};
        QStringList text;
        for (const Listenzeile& z : liste.abgelehnt)
            text << u"%1:%2"_s.arg(z.zeile).arg(namen.at(static_cast<int>(z.mangel)));
        return text;
    }
    static void schreiben(const QString& pfad, const QByteArray& bytes) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(datei.write(bytes), bytes.size());
    }
    static QByteArray inhalt(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private slots:
    void readsLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kinder");
        QTest::addColumn<QStringList>("abgelehnt");
        const QString langerName(hoechsteListenzeile - 4, u'a');
        QTest::newRow("name and class")
            << "Lisa Berg;2b\nFinn Schwarz;2b\n"_ba << QStringList{u"Lisa Berg;2b"_s, u"Finn Schwarz;2b"_s}
            << QStringList{};
        QTest::newRow("class normalised as the table shows it")
            << "Lisa;2 B\nNoah; Klasse 3a \nEmil;10c"_ba
            << QStringList{u"Lisa;2b"_s, u"Noah;3a"_s, u"Emil;10c"_s} << QStringList{};
        QTest::newRow("byte-order mark, CR LF, blanks trimmed")
            << "\xEF\xBB\xBF  Lisa   Berg ;2b\r\nÖzlem Çelik;2b\r\n"_ba
            << QStringList{u"Lisa Berg;2b"_s, u"Özlem Çelik;2b"_s} << QStringList{};
        QTest::newRow("comments and empty lines skipped, numbers still count")
            << "# Klasse 2b\n\n   \n  # noch ein Kommentar\nLisa;2b\n\tTab;2b\n"_ba
            << QStringList{u"Lisa;2b"_s} << QStringList{u"6:Steuerzeichen"_s};
        QTest::newRow("without semicolon or after it nothing: no class")
            << "Lisa\nFinn;\n"_ba << QStringList{u"Lisa;"_s, u"Finn;"_s} << QStringList{};
        QTest::newRow("no UTF-8 named by its line")
            << "Lisa;2b\nJ\xFCrgen;2b\nMara;2b\n"_ba << QStringList{u"Lisa;2b"_s, u"Mara;2b"_s}
            << QStringList{u"2:KeinUtf8"_s};
        QTest::newRow("control characters: escape, bidi override, DEL")
            << "A\x1B[2J;2b\nB\xE2\x80\xAEx;2b\nC\x7F;2b\nD;2b\n"_ba << QStringList{u"D;2b"_s}
            << QStringList{u"1:Steuerzeichen"_s, u"2:Steuerzeichen"_s, u"3:Steuerzeichen"_s};
        QTest::newRow("a line of 500 characters refused, one shorter taken")
            << (langerName + u"x;2b\n"_s + langerName + u";2b\n"_s).toUtf8()
            << QStringList{langerName + u";2b"_s} << QStringList{u"1:ZuLang"_s};
        QTest::newRow("no name, no class after the semicolon")
            << ";2b\n  ;3a\nLisa;Montag\nFinn;2bb\nNoah;123\n"_ba << QStringList{}
            << QStringList{u"1:OhneName"_s, u"2:OhneName"_s, u"3:KeineKlasse"_s, u"4:KeineKlasse"_s,
                           u"5:KeineKlasse"_s};
        QTest::newRow("the same child twice, case and blanks aside")
            << "Anna Lena;2b\nanna  lena;2 B\nAnnaLena;3a\n"_ba
            << QStringList{u"Anna Lena;2b"_s, u"AnnaLena;3a"_s} << QStringList{u"2:Doppelt"_s};
        QTest::newRow("last line without line end")
            << "Lisa;2b\r\nFinn;2b"_ba << QStringList{u"Lisa;2b"_s, u"Finn;2b"_s} << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    }
    void readsLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kinder);
        QFETCH(QStringList, abgelehnt);
        const Klassenliste liste = klassenlisteAusBytes(bytes);
        QVERIFY(liste.gelesen());
        QCOMPARE(kinderText(liste), kinder);
        QCOMPARE(abgelehntText(liste), abgelehnt);
    }

    void readsAssignments_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("zuordnungen");
        QTest::addColumn<QStringList>("abgelehnt");
        QTest::newRow("typed without class, typed with another spelling")
            << "# Kommentar\nFinn S.;;Finn Schwarz;2b\r\nfin schwartz;2 B;Finn Schwarz;2b\n"_ba
            << QStringList{u"Finn S.; -> Finn Schwarz;2b"_s, u"fin schwartz;2b -> Finn Schwarz;2b"_s}
            << QStringList{};
        QTest::newRow("not four parts, no name, no class")
            << "Finn S.;Finn Schwarz;2b\n;;Finn;2b\nFinn;;Finn;Montag\nA;;B;;C\n"_ba << QStringList{}
            << QStringList{u"1:KeineKlasse"_s, u"2:OhneName"_s, u"3:KeineKlasse"_s, u"4:KeineKlasse"_s};
        QTest::newRow("one name assigned twice: the first counts")
            << "Finn S.;;Finn Schwarz;2b\nfinn s.;;Finn Meier;2b\n"_ba
            << QStringList{u"Finn S.; -> Finn Schwarz;2b"_s} << QStringList{u"2:Doppelt"_s};
        QTest::newRow("control character and no UTF-8")
            << "Finn\x07;;Finn;2b\nJ\xFCrgen;;J;2b\n"_ba << QStringList{}
            << QStringList{u"1:Steuerzeichen"_s, u"2:KeinUtf8"_s};
    }
    void readsAssignments() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, zuordnungen);
        QFETCH(QStringList, abgelehnt);
        const Zuordnungen gelesen = zuordnungenAusBytes(bytes);
        QStringList text;
        for (const Zuordnung& z : gelesen.zuordnungen)
            text << z.von.name + u';' + z.von.klasse + u" -> "_s + z.zu.name + u';' + z.zu.klasse;
        QCOMPARE(text, zuordnungen);
        Klassenliste alsListe;
        alsListe.abgelehnt = gelesen.abgelehnt;
        QCOMPARE(abgelehntText(alsListe), abgelehnt);
        // Written and read back, the same.
        QCOMPARE(zuordnungenAusBytes(zuordnungenBytes(gelesen.zuordnungen)).zuordnungen, gelesen.zuordnungen);
    }

    void refusedLineNamedForTheTeacher() {
        QCOMPARE(listenmangelText({7, Listenmangel::Steuerzeichen}), u"Zeile 7 enthält Steuerzeichen."_s);
        QCOMPARE(listenmangelText({2, Listenmangel::KeinUtf8}),
                 u"Zeile 2 ist nicht als UTF-8 gespeichert."_s);
    }

    void tenThousandNamesAllTaken() {
        QByteArray bytes;
        for (int i = 0; i < 10000; ++i)
            bytes += "Kind " + QByteArray::number(i) + ";" + QByteArray::number(1 + i % 4) + "a\n";
        const Klassenliste liste = klassenlisteAusBytes(bytes);
        QCOMPARE(liste.kinder.size(), 10000);
        QVERIFY(liste.abgelehnt.isEmpty());
        QCOMPARE(liste.kinder.last(), (Listenkind{u"Kind 9999"_s, u"4a"_s}));
    }

    void hostileFilesRefusedUnread() {
        QTemporaryDir ordner;
        const QString liste = QDir(ordner.path()).filePath(klassenlistenname);

        Klassenliste ergebnis = klassenlisteLesen(ordner.path());
        QCOMPARE(ergebnis.dateifehler, ui::Dateifehler::Fehlt);
        QVERIFY(!ergebnis.stand.vorhanden);

        QVERIFY(QDir(ordner.path()).mkdir(klassenlistenname));
        QCOMPARE(klassenlisteLesen(ordner.path()).dateifehler, ui::Dateifehler::Ordner);
        QVERIFY(QDir(ordner.path()).rmdir(klassenlistenname));

        QVERIFY(rohrAnlegen(liste));
        QVERIFY(mitFrist(QStringList{liste}, [&] { ergebnis = klassenlisteLesen(ordner.path()); }));
        QCOMPARE(ergebnis.dateifehler, ui::Dateifehler::Pipe);
        // There is something under the name: a save must not take it for a list that is not there.
        QVERIFY(ergebnis.stand.vorhanden);
        QVERIFY(QFile::remove(liste));

        QFile gross(liste);
        QVERIFY(gross.open(QIODevice::WriteOnly));
        QVERIFY(gross.resize(hoechsteKlassenlistengroesse + 1));
        gross.close();
        ergebnis = klassenlisteLesen(ordner.path());
        QCOMPARE(ergebnis.dateifehler, ui::Dateifehler::ZuGross);
        QCOMPARE(ergebnis.groesse, hoechsteKlassenlistengroesse + 1);
    }

    void savedListReadsBack() {
        QTemporaryDir ordner;
        const QList<Listenkind> kinder{{u"Lisa Berg"_s, u"2b"_s}, {u"Özlem"_s, u"2b"_s}, {u"Noah"_s, {}}};
        const Listenspeicherung neu = klassenlisteSpeichern(ordner.path(), kinder, {});
        QVERIFY2(neu.ergebnis, qPrintable(neu.ergebnis.fehler));
        const Klassenliste gelesen = klassenlisteLesen(ordner.path());
        QCOMPARE(gelesen.kinder, kinder);
        QVERIFY(gelesen.abgelehnt.isEmpty());
        QCOMPARE(gelesen.stand, neu.stand);

        const QList<Listenkind> mehr = kinder + QList<Listenkind>{{u"Finn"_s, u"2b"_s}};
        const Listenspeicherung wieder = klassenlisteSpeichern(ordner.path(), mehr, gelesen.stand);
        QVERIFY2(wieder.ergebnis, qPrintable(wieder.ergebnis.fehler));
        QVERIFY(!wieder.geaendert);
        QCOMPARE(klassenlisteLesen(ordner.path()).kinder, mehr);
    }

    // Two teachers' PCs: the later save never overwrites what the other saved meanwhile.
    void changeOnDiskSinceReadIsNotOverwritten_data() {
        QTest::addColumn<bool>("vorherDa");
        QTest::addColumn<QByteArray>("meanwhile"); // empty: removed
        QTest::newRow("changed by another PC") << true << "Lisa;2b\nMara;2b\n"_ba;
        QTest::newRow("removed by another PC") << true << QByteArray();
        QTest::newRow("created by another PC while none was there") << false << "Mara;2b\n"_ba;
    }
    void changeOnDiskSinceReadIsNotOverwritten() {
        QFETCH(bool, vorherDa);
        QFETCH(QByteArray, meanwhile);
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(klassenlistenname);
        if (vorherDa)
            schreiben(pfad, "Lisa;2b\n"_ba);
        const Klassenliste gelesen = klassenlisteLesen(ordner.path());
        QCOMPARE(gelesen.stand.vorhanden, vorherDa);
        if (meanwhile.isEmpty())
            QVERIFY(QFile::remove(pfad));
        else
            schreiben(pfad, meanwhile);

        const Listenspeicherung speicherung =
            klassenlisteSpeichern(ordner.path(), {{u"Finn"_s, u"2b"_s}}, gelesen.stand);
        QVERIFY(!speicherung.ergebnis);
        QVERIFY(speicherung.geaendert);
        QCOMPARE(inhalt(pfad), meanwhile);
    }
    // Lists as teachers copy them from a spreadsheet or a school-office export.
    void pastedListShapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("kinder");
        QTest::addColumn<QStringList>("abgelehnt");
        QTest::newRow("one name a line, no class")
            << u"Lisa Berg\n  Finn   Schwarz \n\n"_s << QStringList{u"Lisa Berg;"_s, u"Finn Schwarz;"_s}
            << QStringList{};
        QTest::newRow("spreadsheet columns name and class, CR LF")
            << u"Lisa Berg\t2 B\r\nÖzlem Çelik\tKlasse 2b\r\n"_s
            << QStringList{u"Lisa Berg;2b"_s, u"Özlem Çelik;2b"_s} << QStringList{};
        QTest::newRow("header Nachname Vorname Klasse, other columns passed over")
            << u"Nachname;Vorname;Geburtsdatum;Klasse\nBerg;Lisa;03.05.2017;2b\nSchwarz;Finn;;2b\n"_s
            << QStringList{u"Lisa Berg;2b"_s, u"Finn Schwarz;2b"_s} << QStringList{};
        QTest::newRow("header in another order, quoted cells")
            << u"\"Klasse\"\t\"Vorname\"\t\"Familienname\"\n\"3a\"\t\"Noah\"\t\"Meier\"\n"_s
            << QStringList{u"Noah Meier;3a"_s} << QStringList{};
        QTest::newRow("Nachname, Vorname in one cell is turned around")
            << u"Name;Klasse\n\"Berg, Lisa\";2b\nKoch, Hannah;2b\n"_s
            << QStringList{u"Lisa Berg;2b"_s, u"Hannah Koch;2b"_s} << QStringList{};
        QTest::newRow("Nachname, Vorname without header or class")
            << u"Berg, Lisa\n"_s << QStringList{u"Lisa Berg;"_s} << QStringList{};
        QTest::newRow("without header: first and last name cells joined in their order, number passed over")
            << u"1\tLisa\tBerg\t2b\n"_s << QStringList{u"Lisa Berg;2b"_s} << QStringList{};
        QTest::newRow("a header's class column that holds no class is refused")
            << u"Name\tKlasse\nLisa\tSonne\nFinn\t2b\n"_s << QStringList{u"Finn;2b"_s}
            << QStringList{u"2:KeineKlasse"_s};
        QTest::newRow("control character, length and no name refused with their line")
            << u"Lisa\x1b[31m\n%1\n12.03.2017\t2b\nFinn\n"_s.arg(QString(hoechsteListenzeile, u'a'))
            << QStringList{u"Finn;"_s} << QStringList{u"1:Steuerzeichen"_s, u"2:ZuLang"_s, u"3:OhneName"_s};
    }
    void pastedListShapes() {
        QFETCH(QString, text);
        QFETCH(QStringList, kinder);
        QFETCH(QStringList, abgelehnt);
        const Einfuegung einfuegung = listeAusEinfuegung(text);
        Klassenliste liste;
        liste.kinder = einfuegung.kinder;
        liste.abgelehnt = einfuegung.abgelehnt;
        QCOMPARE(kinderText(liste), kinder);
        QCOMPARE(abgelehntText(liste), abgelehnt);
    }

    void typedEntryChecked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("ergebnis"); // "Name;Klasse", or the start of the refusal
        QTest::newRow("simplified and normalised") << u"  Lisa   Berg "_s << u"2 B"_s << u"Lisa Berg;2b"_s;
        QTest::newRow("no class") << u"Noah"_s << QString() << u"Noah;"_s;
        QTest::newRow("tab") << u"Lisa\tBerg"_s << u"2b"_s
                             << u"Der Name oder die Klasse enthält Steuerzeichen"_s;
        QTest::newRow("bidi override")
            << u"Lisa\u202EgreB"_s << u"2b"_s << u"Der Name oder die Klasse enthält Steuerzeichen"_s;
        QTest::newRow("too long") << QString(hoechsteListenzeile, u'a') << QString()
                                  << u"Der Name ist mit 500"_s;
        QTest::newRow("semicolon") << u"Lisa;Berg"_s << u"2b"_s << u"Ein Name darf kein Semikolon"_s;
        QTest::newRow("empty") << u"   "_s << u"2b"_s << u"Bitte geben Sie einen Namen ein"_s;
        QTest::newRow("comment sign") << u"#Lisa"_s << u"2b"_s << u"Ein Name darf nicht mit „#“"_s;
        QTest::newRow("no class") << u"Lisa"_s << u"Sonne"_s << u"„Sonne“ ist keine Klasse"_s;
    }
    void typedEntryChecked() {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, ergebnis);
        const auto kind = listenkindAusEingabe(name, klasse);
        if (const auto* k = std::get_if<Listenkind>(&kind))
            QCOMPARE(k->name + u';' + k->klasse, ergebnis);
        else
            QVERIFY2(std::get<QString>(kind).startsWith(ergebnis), qPrintable(std::get<QString>(kind)));
    }

    void commentsKeptWhenWritten() {
        const QByteArray gelesen =
            "# Klasse 2b, Schuljahr 2025/26\r\nLisa;2b\n\n  # Neu ab März\nFinn;2b\n"_ba;
        const QStringList kommentare = klassenlistenKommentare(gelesen);
        QCOMPARE(kommentare, (QStringList{u"# Klasse 2b, Schuljahr 2025/26"_s, u"  # Neu ab März"_s}));
        const QList<Listenkind> kinder{{u"Finn"_s, u"2b"_s}, {u"Özlem"_s, u"2b"_s}};
        QCOMPARE(klassenlisteBytes(kinder, kommentare),
                 "# Klasse 2b, Schuljahr 2025/26\n  # Neu ab März\nFinn;2b\nÖzlem;2b\n"_ba);
        QCOMPARE(klassenlisteAusBytes(klassenlisteBytes(kinder, kommentare)).kinder, kinder);
        // A list without comments gets the line that says how it reads.
        QVERIFY(
            klassenlisteBytes(kinder, klassenlistenKommentare("Lisa;2b\n"_ba)).startsWith("# Klassenliste:"));
    }

    void sortedInGermanOrder() {
        QList<Listenkind> kinder{{u"Zoe"_s, u"2b"_s},  {u"Ömer"_s, u"2b"_s},  {u"Anna"_s, u"10a"_s},
                                 {u"anna"_s, u"2a"_s}, {u"Oskar"_s, u"2b"_s}, {u"Ärzu"_s, u"2b"_s}};
        klassenlisteSortieren(kinder);
        QStringList namen;
        for (const Listenkind& k : kinder)
            namen << k.name + u' ' + k.klasse;
        QCOMPARE(namen, (QStringList{u"anna 2a"_s, u"Anna 10a"_s, u"Ärzu 2b"_s, u"Ömer 2b"_s, u"Oskar 2b"_s,
                                     u"Zoe 2b"_s}));
    }

    // Two teachers edited the same list; joined, neither loses a line.
    void joinedChangesLoseNoLine_data() {
        QTest::addColumn<QStringList>("basis");
        QTest::addColumn<QStringList>("unsere");
        QTest::addColumn<QStringList>("deren");
        QTest::addColumn<QStringList>("ergebnis");
        const QStringList ab{u"Anna"_s, u"Ben"_s};
        QTest::newRow("both added") << ab << QStringList{u"Anna"_s, u"Ben"_s, u"Cem"_s}
                                    << QStringList{u"Anna"_s, u"Ben"_s, u"Dora"_s}
                                    << QStringList{u"Anna"_s, u"Ben"_s, u"Dora"_s, u"Cem"_s};
        QTest::newRow("we removed, they added")
            << ab << QStringList{u"Anna"_s} << QStringList{u"Anna"_s, u"Ben"_s, u"Dora"_s}
            << QStringList{u"Anna"_s, u"Dora"_s};
        QTest::newRow("we renamed, they removed another")
            << ab << QStringList{u"Anna Berg"_s, u"Ben"_s} << QStringList{u"Anna"_s}
            << QStringList{u"Anna Berg"_s};
        QTest::newRow("they renamed one we kept")
            << ab << QStringList{u"Anna"_s, u"Ben"_s, u"Cem"_s} << QStringList{u"Anna"_s, u"Benjamin"_s}
            << QStringList{u"Anna"_s, u"Benjamin"_s, u"Cem"_s};
        QTest::newRow("both added the same child, once")
            << ab << QStringList{u"Anna"_s, u"Ben"_s, u"cem"_s} << QStringList{u"Anna"_s, u"Ben"_s, u"Cem"_s}
            << QStringList{u"Anna"_s, u"Ben"_s, u"Cem"_s};
        QTest::newRow("no list before: theirs and ours")
            << QStringList{} << QStringList{u"Anna"_s} << QStringList{u"Ben"_s}
            << QStringList{u"Ben"_s, u"Anna"_s};
    }
    void joinedChangesLoseNoLine() {
        QFETCH(QStringList, basis);
        QFETCH(QStringList, unsere);
        QFETCH(QStringList, deren);
        QFETCH(QStringList, ergebnis);
        const auto kinder = [](const QStringList& namen) {
            QList<Listenkind> liste;
            for (const QString& n : namen)
                liste << Listenkind{n, u"2b"_s};
            return liste;
        };
        QStringList namen;
        for (const Listenkind& k : klassenlistenZusammenfuehren(kinder(basis), kinder(unsere), kinder(deren)))
            namen << k.name;
        QCOMPARE(namen, ergebnis);
    }
};

QTEST_GUILESS_MAIN(TestKlassenliste)
#include "tst_klassenliste.moc"
