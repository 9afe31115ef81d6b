<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressRecords</name>
    <message>
        <source>Addresses/Phone Records</source>
        <translation>Adressen/Telefoneinträge</translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation>Ändern  Löschen  Sortieren   Suchen  Rückgängig  Umschlag       Hilfe   Beenden</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Neuen Eintrag anlegen</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Adress-/Telefoneinträge ansehen</translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation>Benutzerdaten ändern</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>PLZ/Ort:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>Land/Sonstiges:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Klicken, um die Rufnummer einzugeben</translation>
    </message>
    <message>
        <source>Telephone number; click to enter it</source>
        <translation>Rufnummer; zum Eingeben klicken</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Hier klicken, um die Rufnummer einzugeben</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Klicken, um die Gebühr einzugeben</translation>
    </message>
    <message>
        <source>Call rate; click to enter it</source>
        <translation>Gebühr; zum Eingeben klicken</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation>Gebührenzeitraum</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Record shown, of how many, and whose</source>
        <translation>Angezeigter Eintrag, von wie vielen, und wessen</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Eintragsnummer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Einträge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation>Einträge dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation>Einen Umschlag drucken</translation>
    </message>
    <message>
        <source>&amp;Import Contacts...</source>
        <translation>Kontakte &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Contacts...</source>
        <translation>Kontakte &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Set Alarm</source>
        <translation>Alarm stellen</translation>
    </message>
    <message>
        <source>       OK   No Alarm   Help       Exit</source>
        <translation>       OK   Kein Alarm   Hilfe    Beenden</translation>
    </message>
    <message>
        <source>The present date and time</source>
        <translation>Aktuelles Datum und Uhrzeit</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Jetzt: </translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation>Alarmdatum</translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation>Heute/nächstes Mal</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation>Andere (unten angeben)</translation>
    </message>
</context>
<context>
    <name>DialerWindow</name>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwähler</translation>
    </message>
    <message>
        <source>Dial the number to dial</source>
        <translation>Die zu wählende Nummer wählen</translation>
    </message>
    <message>
        <source>Hang up the modem, cancel a dial</source>
        <translation>Modem auflegen, Wählen abbrechen</translation>
    </message>
    <message>
        <source>Start the call timer</source>
        <translation>Die Gesprächsuhr starten</translation>
    </message>
    <message>
        <source>Stop the call timer</source>
        <translation>Die Gesprächsuhr anhalten</translation>
    </message>
    <message>
        <source>Sort the phone records</source>
        <translation>Die Telefoneinträge sortieren</translation>
    </message>
    <message>
        <source>Show Scribbet, the memos</source>
        <translation>Scribbet zeigen, die Notizen</translation>
    </message>
    <message>
        <source>Show the address records</source>
        <translation>Die Adresseinträge zeigen</translation>
    </message>
    <message>
        <source>Show the phone log</source>
        <translation>Das Anrufprotokoll zeigen</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Grundlegende Hilfe</translation>
    </message>
    <message>
        <source>Exit the dialer</source>
        <translation>Den Wähler beenden</translation>
    </message>
    <message>
        <source>  Dial  HangUp  Start    Stop      Sort       Scribbet      Addresses     PhoneLog    Help       Exit</source>
        <translation>  Wählen Auflegen Start  Stopp   Sortieren   Scribbet      Adressen    Protokoll    Hilfe    Beenden</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation>Adressen/Telefonnummern</translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation>Telefoneinträge</translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation> Vorwahl (Ortsnetz) Rufnummer</translation>
    </message>
    <message>
        <source>           Name</source>
        <translation>           Name</translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation>Zu wählende Nummer:</translation>
    </message>
    <message>
        <source>Number to Dial</source>
        <translation>Zu wählende Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation>Gesprächsdauer:</translation>
    </message>
    <message>
        <source>Call duration</source>
        <translation>Gesprächsdauer</translation>
    </message>
    <message>
        <source>  0:00:00</source>
        <translation>  0:00:00</translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation>Gesprächskosten:</translation>
    </message>
    <message>
        <source>Call expense</source>
        <translation>Gesprächskosten</translation>
    </message>
    <message>
        <source>  0.00</source>
        <translation>  0.00</translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation>Gebührenzeitraum</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source> $</source>
        <translation> $</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Klicken, um die Gebühr einzugeben</translation>
    </message>
    <message>
        <source>Call rate in dollars per minute or hour; click to enter it</source>
        <translation>Gebühr in Dollar pro Minute oder Stunde; zum Eingeben klicken</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation>Ton-/Impulswahl</translation>
    </message>
    <message>
        <source>&amp;How to Dial</source>
        <translation>&amp;Wie gewählt wird</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
        <translation>Telefoneinträge dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy from Grid</source>
        <translation>Aus Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Nummer &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation>Namen &amp;sortieren</translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation>Adressen/Telefonnummern &amp;hinzufügen/ändern</translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation>Serielle &amp;Schnittstelle ändern</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonwahl</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulswahl</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Phone Program</source>
        <translation>Telefonprogramm</translation>
    </message>
    <message>
        <source>Dialing &amp;Rules...</source>
        <translation>Wähl&amp;regeln...</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation>Wählen abbrechen/Auflegen</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Uhr starten</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Uhr anhalten</translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
        <translation>&amp;Anrufprotokoll ansehen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
<context>
    <name>DialingRulesDialog</name>
    <message>
        <source>Dialing Rules</source>
        <translation>Wählregeln</translation>
    </message>
    <message>
        <source>These rules change only what is dialed, never the numbers in your records or the phone log. Leave a box empty to use no rule.</source>
        <translation>Diese Regeln ändern nur, was gewählt wird, nie die Nummern in Ihren Einträgen oder im Anrufprotokoll. Lassen Sie ein Feld leer, um keine Regel zu verwenden.</translation>
    </message>
    <message>
        <source>&amp;Outside line prefix:</source>
        <translation>&amp;Amtsholung:</translation>
    </message>
    <message>
        <source>for example 9,</source>
        <translation>zum Beispiel 9,</translation>
    </message>
    <message>
        <source>Dialed before every number to reach an outside line. A comma makes the modem pause.</source>
        <translation>Wird vor jeder Nummer gewählt, um eine Amtsleitung zu bekommen. Ein Komma lässt das Modem kurz warten.</translation>
    </message>
    <message>
        <source>Your own &amp;area code:</source>
        <translation>Ihre eigene &amp;Vorwahl:</translation>
    </message>
    <message>
        <source>for example 555</source>
        <translation>zum Beispiel 555</translation>
    </message>
    <message>
        <source>A number written with this area code in parentheses, such as (555) 123-4567, is dialed without it.</source>
        <translation>Eine Nummer, die diese Vorwahl in Klammern enthält, etwa (555) 123-4567, wird ohne sie gewählt.</translation>
    </message>
    <message>
        <source>&amp;International access prefix:</source>
        <translation>&amp;Internationale Vorwahl:</translation>
    </message>
    <message>
        <source>for example 011 or 00</source>
        <translation>zum Beispiel 011 oder 00</translation>
    </message>
    <message>
        <source>The digits that begin an international number where you live. A phone program receives such a number with &quot;+&quot; in their place.</source>
        <translation>Die Ziffern, mit denen an Ihrem Wohnort eine internationale Nummer beginnt. Ein Telefonprogramm erhält eine solche Nummer mit „+“ an ihrer Stelle.</translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>Print Envelope</source>
        <translation>Umschlag drucken</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Umschlagart</translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation>Geschäftlich/groß  (9-12)</translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation>Privat/klein (unter 9)</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Return name</source>
        <translation>Absendername</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Absenderadresse</translation>
    </message>
    <message>
        <source>Return city/state/zip</source>
        <translation>Absender PLZ/Ort</translation>
    </message>
    <message>
        <source>Return country/other</source>
        <translation>Absender Land/Sonstiges</translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation>Empfängeradresse</translation>
    </message>
    <message>
        <source>Mailing name</source>
        <translation>Empfängername</translation>
    </message>
    <message>
        <source>Mailing address</source>
        <translation>Empfängeradresse</translation>
    </message>
    <message>
        <source>Mailing city/state/zip</source>
        <translation>Empfänger PLZ/Ort</translation>
    </message>
    <message>
        <source>Mailing country/other</source>
        <translation>Empfänger Land/Sonstiges</translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>background-color: white; color: black;</source>
        <translation>background-color: white; color: black;</translation>
    </message>
    <message>
        <source>Number of envelopes to print</source>
        <translation>Anzahl der zu druckenden Umschläge</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vesmarin/Scribbet</source>
        <translation>Vesmarin/Scribbet</translation>
    </message>
    <message>
        <source>        Click The Appropriate Button to Enter        The Desired Application</source>
        <translation>        Klicken Sie auf die passende Schaltfläche,        um die gewünschte Anwendung zu öffnen</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwähler</translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation>&amp;Telefonwähler</translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation>Adressen / Telefoneinträge</translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation>    &amp;Adressen / Telefoneinträge</translation>
    </message>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>&amp;Scribbet</source>
        <translation>&amp;Scribbet</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Anrufprotokoll</translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation>&amp;Anrufprotokoll</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>&amp;Benutzerdaten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation>Alle Datendateien &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation>Gesicherte Dateien &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
<context>
    <name>NotePad</name>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>      Update  Delete     Print      Find      Alarm     Help     Exit</source>
        <translation>      Ändern  Löschen   Drucken    Suchen    Alarm     Hilfe   Beenden</translation>
    </message>
    <message>
        <source>Update the memo on show</source>
        <translation>Die angezeigte Notiz ändern</translation>
    </message>
    <message>
        <source>Delete the memo on show</source>
        <translation>Die angezeigte Notiz löschen</translation>
    </message>
    <message>
        <source>Print the memo</source>
        <translation>Die Notiz drucken</translation>
    </message>
    <message>
        <source>Find a text in the memos</source>
        <translation>Einen Text in den Notizen suchen</translation>
    </message>
    <message>
        <source>Set the memo&apos;s alarm</source>
        <translation>Den Alarm der Notiz stellen</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Grundlegende Hilfe</translation>
    </message>
    <message>
        <source>Exit Scribbet</source>
        <translation>Scribbet beenden</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Neue Notiz anlegen</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Notizen ansehen</translation>
    </message>
    <message>
        <source>Memo to:</source>
        <translation>Notiz für:</translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation>Von/Betreff:</translation>
    </message>
    <message>
        <source>When the memo was begun</source>
        <translation>Wann die Notiz begonnen wurde</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Zeit und Datum der Notiz</translation>
    </message>
    <message>
        <source>Memo text</source>
        <translation>Notiztext</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Alarm of the memo</source>
        <translation>Alarm der Notiz</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Kein Alarm gesetzt</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation>&amp;Bearbeiten  </translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation>Diese Notiz &amp;drucken (nur Text)</translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation>Diese Notiz drucken (&amp;Grafik)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation>Aus Notiz &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation>Notiz &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation>In Notiz &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation>Neue Notiz &amp;anlegen/abschließen</translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation>Notiz &amp;löschen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
        <translation>Notizen &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
<context>
    <name>PhoneLogWindow</name>
    <message>
        <source>Phone Log</source>
        <translation>Anrufprotokoll</translation>
    </message>
    <message>
        <source>Delete    Print</source>
        <translation>Löschen  Drucken</translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation>Protokoll für:</translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation>  Hilfe   Beenden</translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation>Protokollierte Anrufe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
        <translation>Anrufprotokoll dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Export Calls...</source>
        <translation>Anrufe &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
<context>
    <name>UsersBook</name>
    <message>
        <source>Users Information Book</source>
        <translation>Benutzerverzeichnis</translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation>Ändern  Löschen  Sortieren   Suchen Rückgängig Kennwort      Hilfe  Beenden</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Neuen Benutzer anlegen</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Benutzereinträge ansehen</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>PLZ/Ort:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>Land/Sonstiges:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Rufnummer:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Klicken, um die Rufnummer einzugeben</translation>
    </message>
    <message>
        <source>The user&apos;s phone number; click to enter it</source>
        <translation>Die Rufnummer des Benutzers; zum Eingeben klicken</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Hier klicken, um die Rufnummer einzugeben</translation>
    </message>
    <message>
        <source>Which user is shown, or what the book is doing</source>
        <translation>Welcher Benutzer angezeigt wird oder was das Verzeichnis gerade tut</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Eintragsnummer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Einträge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation>Benutzereinträge drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation>Änderungen am Eintrag &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation>&amp;Kennwort festlegen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Grundlegende Hilfe</translation>
    </message>
</context>
</TS>
