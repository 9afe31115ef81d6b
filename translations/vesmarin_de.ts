<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressWindow</name>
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
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchronisieren</translation>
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
    <message>
        <source>Your countr&amp;y code:</source>
        <translation>Ihre &amp;Landesvorwahl:</translation>
    </message>
    <message>
        <source>for example 1 or 44</source>
        <translation>zum Beispiel 1 oder 44</translation>
    </message>
    <message>
        <source>The country of your own phone line. A phone program receives a number written with its area code in parentheses as a number of this country, and any other number as dialed from your line. Empty: 1.</source>
        <translation>Das Land Ihres eigenen Telefonanschlusses. Ein Telefonprogramm erhält eine Nummer, deren Vorwahl in Klammern steht, als Nummer dieses Landes und jede andere Nummer so, wie sie von Ihrem Anschluss gewählt wird. Leer: 1.</translation>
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
        <translation>Klicken Sie auf die passende Schaltfläche, um die gewünschte Anwendung zu öffnen</translation>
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
        <translation>Anruf&amp;protokoll</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>Ben&amp;utzerdaten</translation>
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
    <name>MemoWindow</name>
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
        <translation>Notizen &amp;zeigen</translation>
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
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchronisieren</translation>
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
    <name>UsersBookWindow</name>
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
    <message>
        <source>Server &amp;Account...</source>
        <translation>Ser&amp;verkonto...</translation>
    </message>
    <message>
        <source>&amp;Household Sync...</source>
        <translation>&amp;Haushalts-Synchronisation...</translation>
    </message>
</context>
<context>
    <name>Vesmarin</name>
    <message>
        <source>No Address/Phone Records</source>
        <translation>Keine Adress-/Telefoneinträge</translation>
    </message>
    <message>
        <source>Vesmarin Address Book Help</source>
        <translation>Vesmarin Adressbuch – Hilfe</translation>
    </message>
    <message>
        <source>Update: Update changes to the presently viewed record.<byte value="xd"/>
Delete: Deletes the current address record.<byte value="xd"/>
Sort: Alphabetize all records by name &amp; if necessary number.<byte value="xd"/>
Find: Find a specified text string from the &apos;User&apos;s&apos; address records.<byte value="xd"/>
Undo: Restore a record to its state gefore changing.<byte value="xd"/>
Envelope: Starts the envelope printer.  Present record supplies envelope addresses.<byte value="xd"/>
Exit: Quits the Address/Phone records module.<byte value="xd"/>
Make New Record: Enables users to add records.<byte value="xd"/>
Finished/Save: Saves the &apos;New Record&apos;. <byte value="xd"/>
View Address/Phone Records: Click this to traverse saved records.<byte value="xd"/>
Stop View: Stop viewing records.<byte value="xd"/>
User: Supplied by user info book. Select the one for which to view or leave records.<byte value="xd"/>
The boxes supplied for info are self explanatory. The info in them supplies information for the other program modules (Phone Dialer, etc.).</source>
        <translation>Ändern: Speichert die Änderungen am angezeigten Eintrag.<byte value="xd"/>
Löschen: Löscht den aktuellen Adresseintrag.<byte value="xd"/>
Sortieren: Ordnet alle Einträge alphabetisch nach Name &amp; wenn nötig Nummer.<byte value="xd"/>
Suchen: Sucht einen Text in den Adresseinträgen des Benutzers.<byte value="xd"/>
Rückgängig: Stellt einen Eintrag wieder her, wie er vor der Änderung war.<byte value="xd"/>
Umschlag: Öffnet den Umschlagdruck.  Der aktuelle Eintrag liefert die Adressen.<byte value="xd"/>
Beenden: Schließt die Adress-/Telefoneinträge.<byte value="xd"/>
Neuen Eintrag anlegen: Hier legen Sie Einträge an.<byte value="xd"/>
Fertig/Speichern: Speichert den neuen Eintrag. <byte value="xd"/>
Adress-/Telefoneinträge ansehen: Zum Durchblättern der gespeicherten Einträge.<byte value="xd"/>
Ansicht beenden: Beendet das Ansehen der Einträge.<byte value="xd"/>
Benutzer: Aus dem Benutzerverzeichnis. Wählen Sie, für wen Sie Einträge ansehen oder anlegen.<byte value="xd"/>
Die Felder erklären sich selbst. Ihre Angaben werden auch in den anderen Programmteilen verwendet (Telefonwähler usw.).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The address records could not be opened.</source>
        <translation>Die Adresseinträge konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The address records could not be counted.</source>
        <translation>Die Adresseinträge konnten nicht gezählt werden.</translation>
    </message>
    <message>
        <source>The address records could not be read.</source>
        <translation>Die Adresseinträge konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Fertig/Speichern</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Neuen Eintrag anlegen</translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation>Ansicht beenden</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Adress-/Telefoneinträge ansehen</translation>
    </message>
    <message>
        <source>Add Address Mode</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <source>The address record could not be read.</source>
        <translation>Der Adresseintrag konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No Records for </source>
        <translation>Keine Einträge für </translation>
    </message>
    <message>
        <source>Record No.</source>
        <translation>Eintrag Nr.</translation>
    </message>
    <message>
        <source>Not viewing a record or adding so delete is cancelled</source>
        <translation>Es wird kein Eintrag angezeigt oder angelegt, daher wird das Löschen abgebrochen</translation>
    </message>
    <message>
        <source>The address record was not deleted; </source>
        <translation>Der Adresseintrag wurde nicht gelöscht; </translation>
    </message>
    <message>
        <source> keeps all its records.</source>
        <translation> behält alle Einträge.</translation>
    </message>
    <message>
        <source>No Address/Phone Records yet, so no Delete!</source>
        <translation>Noch keine Adress-/Telefoneinträge, also kein Löschen!</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this address record?</source>
        <translation>Möchten Sie diesen Adresseintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>This record was entered for &apos;All&apos; users, not &apos;</source>
        <translation>Dieser Eintrag wurde für &apos;All&apos; (alle Benutzer) angelegt, nicht für &apos;</translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation>&apos;. Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Not Your Address/Phone Record, Delete Anyway?</source>
        <translation>Nicht Ihr Adress-/Telefoneintrag. Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Address/Phone Record deleted</source>
        <translation>Adress-/Telefoneintrag gelöscht</translation>
    </message>
    <message>
        <source>Only sort while viewing records</source>
        <translation>Sortieren nur beim Ansehen der Einträge</translation>
    </message>
    <message>
        <source>The address records were not sorted; </source>
        <translation>Die Adresseinträge wurden nicht sortiert; </translation>
    </message>
    <message>
        <source> keeps its order.</source>
        <translation> behält seine Reihenfolge.</translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation>Sortieren abgeschlossen</translation>
    </message>
    <message>
        <source>Only Find while viewing records</source>
        <translation>Suchen nur beim Ansehen der Einträge</translation>
    </message>
    <message>
        <source>The address records could not be printed.</source>
        <translation>Die Adresseinträge konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The return address could not be read from the users book.</source>
        <translation>Die Absenderadresse konnte nicht aus dem Benutzerverzeichnis gelesen werden.</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Zu wenige Angaben im aktuellen Eintrag, er wird nicht gespeichert</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>Das letzte Hinzufügen eines Eintrags ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>Die letzte Änderung eines Eintrags ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation>Neuer Eintrag wird angelegt!</translation>
    </message>
    <message>
        <source>No Phone Number for the previously added record, one will now be requested</source>
        <translation>Keine Rufnummer für den zuvor angelegten Eintrag; sie wird jetzt abgefragt</translation>
    </message>
    <message>
        <source>Add Address/Phone Number Mode</source>
        <translation>Neue Adresse/Rufnummer</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Address/Phone Records</source>
        <translation>Ändern abgebrochen, nur beim Ansehen der Adress-/Telefoneinträge möglich</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Änderung erfolgreich</translation>
    </message>
    <message>
        <source>Record updated</source>
        <translation>Eintrag geändert</translation>
    </message>
    <message>
        <source>Do you want to cancel the &apos;Add&apos;</source>
        <translation>Möchten Sie das Hinzufügen abbrechen</translation>
    </message>
    <message>
        <source>Undo Add?</source>
        <translation>Hinzufügen rückgängig machen?</translation>
    </message>
    <message>
        <source>Any changes to the present record are now undone!</source>
        <translation>Alle Änderungen am aktuellen Eintrag sind jetzt rückgängig gemacht!</translation>
    </message>
    <message>
        <source>Undo successful</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Can not undo, no current record!</source>
        <translation>Rückgängig nicht möglich, kein aktueller Eintrag!</translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation>Kein Rückgängig</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>There are no address records for %1 to export.</source>
        <translation>Es gibt keine Adresseinträge von %1 zum Exportieren.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2<byte value="xd"/>
Nothing was exported.</source>
        <translation>%1 konnte nicht geschrieben werden: %2<byte value="xd"/>
Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Exported for %1 to %2: %3</source>
        <translation>Für %1 nach %2 exportiert: %3</translation>
    </message>
    <message>
        <source>Print Envelope Help</source>
        <translation>Umschlag drucken – Hilfe</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Es werden </translation>
    </message>
    <message>
        <source>Make sure envelopes are inserted in printer and then push </source>
        <translation>Legen Sie Umschläge in den Drucker ein und klicken Sie dann auf </translation>
    </message>
    <message>
        <source>&apos;OK&apos; or push &apos;Cancel&apos; to quit.</source>
        <translation>&apos;OK&apos;, oder auf &apos;Abbrechen&apos;, um aufzuhören.</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>Drucken?</translation>
    </message>
    <message>
        <source>The envelopes could not be printed.</source>
        <translation>Die Umschläge konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Displayed is Address Record Number </source>
        <translation>Angezeigt wird Adresseintrag Nummer </translation>
    </message>
    <message>
        <source>Would you like to find the next address containing this Text?</source>
        <translation>Möchten Sie die nächste Adresse mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>Address found,  Find next?</source>
        <translation>Adresse gefunden. Weitersuchen?</translation>
    </message>
    <message>
        <source>No further addresses found containing the Text &apos;</source>
        <translation>Keine weiteren Adressen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Addresses Found.</source>
        <translation>Keine weiteren Adressen gefunden.</translation>
    </message>
    <message>
        <source>No addresses found containing the Text &apos;</source>
        <translation>Keine Adressen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Address Records Found.</source>
        <translation>Keine Adresseinträge gefunden.</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Uhr:</translation>
    </message>
    <message>
        <source>, Phone Dialer</source>
        <translation>, Telefonwähler</translation>
    </message>
    <message>
        <source>Timer Started</source>
        <translation>Uhr gestartet</translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation>Die Uhr läuft</translation>
    </message>
    <message>
        <source>Would like like to reset the Call Duration &amp; Expense back to 0?</source>
        <translation>Möchten Sie Gesprächsdauer &amp; Kosten auf 0 zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset values</source>
        <translation>Werte zurücksetzen</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Phone Dialer Help</source>
        <translation>Telefonwähler – Hilfe</translation>
    </message>
    <message>
        <source>The big grid here lists all stored names and phone numbers. Click on a record to select it. The current record is darkened.<byte value="xd"/>
Dial: Select a number from the grid or enter it in the &apos;Number to Dial&apos; box, push &apos;Dial&apos;, and pick up your phone.<byte value="xd"/>
Hang Up: Cancels the dialing by hanging up the modem. This will only hang up the modem, not your phone. You need only do this to cancel the &apos;Dial&apos;.<byte value="xd"/>
Start: Starts/restarts the timer and rate calculator.These automatically start on dialing.<byte value="xd"/>
Stop: Stops the timer and rate calculator.<byte value="xd"/>
Sort: Alphabetize all records by name &amp; if necessary number.<byte value="xd"/>
The boxes at the bottom can be filled with independent info, or they will fill with an item selected in the grid.<byte value="xd"/>
These boxes are used for the phone log info.</source>
        <translation>Die große Tabelle zeigt alle gespeicherten Namen und Rufnummern. Klicken Sie auf einen Eintrag, um ihn auszuwählen. Der aktuelle Eintrag ist dunkel hinterlegt.<byte value="xd"/>
Wählen: Wählen Sie eine Nummer in der Tabelle oder geben Sie sie im Feld &apos;Zu wählende Nummer&apos; ein, klicken Sie auf &apos;Wählen&apos; und nehmen Sie den Hörer ab.<byte value="xd"/>
Auflegen: Bricht das Wählen ab, indem das Modem auflegt. Nur das Modem legt auf, nicht Ihr Telefon. Das ist nur nötig, um das Wählen abzubrechen.<byte value="xd"/>
Start: Startet die Uhr und die Gebührenrechnung (neu). Beide starten beim Wählen von selbst.<byte value="xd"/>
Stopp: Hält die Uhr und die Gebührenrechnung an.<byte value="xd"/>
Sortieren: Ordnet alle Einträge alphabetisch nach Name &amp; wenn nötig Nummer.<byte value="xd"/>
Die Felder unten können Sie selbst ausfüllen, oder sie übernehmen den in der Tabelle gewählten Eintrag.<byte value="xd"/>
Diese Felder werden für das Anrufprotokoll verwendet.</translation>
    </message>
    <message>
        <source>The phone records could not be read.</source>
        <translation>Die Telefoneinträge konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The call was not written to the phone log.</source>
        <translation>Der Anruf wurde nicht ins Anrufprotokoll geschrieben.</translation>
    </message>
    <message>
        <source>The phone records were not sorted; </source>
        <translation>Die Telefoneinträge wurden nicht sortiert; </translation>
    </message>
    <message>
        <source>Sort Successful</source>
        <translation>Sortieren erfolgreich</translation>
    </message>
    <message>
        <source>The phone records could not be printed.</source>
        <translation>Die Telefoneinträge konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>COMM Port is not available. Change the Communications Port to another port.</source>
        <translation>Die serielle Schnittstelle ist nicht verfügbar. Wählen Sie eine andere Schnittstelle.</translation>
    </message>
    <message>
        <source>Please pick up the phone and Click OK</source>
        <translation>Bitte nehmen Sie den Hörer ab und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Dialing: </source>
        <translation>Wähle: </translation>
    </message>
    <message>
        <source>Set Comm Port</source>
        <translation>Serielle Schnittstelle festlegen</translation>
    </message>
    <message>
        <source>Comm Port Setting Updated</source>
        <translation>Einstellung der seriellen Schnittstelle geändert</translation>
    </message>
    <message>
        <source>Port Updated</source>
        <translation>Schnittstelle geändert</translation>
    </message>
    <message>
        <source>Invalid number Port not changed</source>
        <translation>Ungültige Nummer, Schnittstelle nicht geändert</translation>
    </message>
    <message>
        <source>Bad Port Number</source>
        <translation>Falsche Schnittstellennummer</translation>
    </message>
    <message>
        <source>The present communication port is </source>
        <translation>Die aktuelle serielle Schnittstelle ist </translation>
    </message>
    <message>
        <source>   Enter the new/correct port number to which your modem is </source>
        <translation>   Geben Sie die neue/richtige Nummer der Schnittstelle ein, an der Ihr Modem </translation>
    </message>
    <message>
        <source>attached (an integer, usually from 1 to 4).</source>
        <translation>angeschlossen ist (eine ganze Zahl, meist von 1 bis 4).</translation>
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
        <source>This program is already set for %1 Dialing!</source>
        <translation>Das Programm ist bereits auf %1 eingestellt!</translation>
    </message>
    <message>
        <source>Do you wish to set your Modem for %1 Dialing?</source>
        <translation>Möchten Sie Ihr Modem auf %1 einstellen?</translation>
    </message>
    <message>
        <source>No number selected or entered in the &apos;Number to Dial&apos; box</source>
        <translation>Keine Nummer im Feld &apos;Zu wählende Nummer&apos; ausgewählt oder eingegeben</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <source>No phone number, try again!</source>
        <translation>Keine Rufnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Keine gültige Rufnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Anrufprotokoll</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Rufnummer</translation>
    </message>
    <message>
        <source>The phone log could not be read.</source>
        <translation>Das Anrufprotokoll konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Phone Log Help</source>
        <translation>Anrufprotokoll – Hilfe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The call was not deleted; </source>
        <translation>Der Anruf wurde nicht gelöscht; </translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>No records!</source>
        <translation>Keine Einträge!</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected record?</source>
        <translation>Möchten Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>No record selected</source>
        <translation>Kein Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>Kein Eintrag!</translation>
    </message>
    <message>
        <source>The phone log was not printed.</source>
        <translation>Das Anrufprotokoll wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>No Phone Program</source>
        <translation>Kein Telefonprogramm</translation>
    </message>
    <message>
        <source>Invalid time setting, try again!</source>
        <translation>Ungültige Zeitangabe, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Invalid date setting, try again!</source>
        <translation>Ungültige Datumsangabe, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>Ungültige Zeit!</translation>
    </message>
    <message>
        <source>Alarm not set yet!</source>
        <translation>Alarm noch nicht gestellt!</translation>
    </message>
    <message>
        <source>Set Alarm Help</source>
        <translation>Alarm stellen – Hilfe</translation>
    </message>
    <message>
        <source>No Alarm</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>There is an Alarm Memo for </source>
        <translation>Es gibt eine Alarmnotiz für </translation>
    </message>
    <message>
        <source>The Alarm Memo for </source>
        <translation>Die Alarmnotiz für </translation>
    </message>
    <message>
        <source> can not be shown because of an incorrect password!<byte value="xd"/>
  Switching back to Memo Input Mode.</source>
        <translation> kann wegen eines falschen Kennworts nicht gezeigt werden!<byte value="xd"/>
  Zurück zur Eingabe von Notizen.</translation>
    </message>
    <message>
        <source>There is an invalid alarm in memo number </source>
        <translation>Ungültiger Alarm in Notiz Nummer </translation>
    </message>
    <message>
        <source> fix as soon as possible!</source>
        <translation>, bitte so bald wie möglich berichtigen!</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Alarm: </translation>
    </message>
    <message>
        <source>Memo to: </source>
        <translation>Notiz für: </translation>
    </message>
    <message>
        <source>Memo From/About: </source>
        <translation>Notiz von/Betreff: </translation>
    </message>
    <message>
        <source>Displayed is Memo number </source>
        <translation>Angezeigt wird Notiz Nummer </translation>
    </message>
    <message>
        <source>Would you like to find the next memo containing this Text?</source>
        <translation>Möchten Sie die nächste Notiz mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>Memo found,  Find next?</source>
        <translation>Notiz gefunden. Weitersuchen?</translation>
    </message>
    <message>
        <source>No further memos found containing the Text &apos;</source>
        <translation>Keine weiteren Notizen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Memos Found.</source>
        <translation>Keine weiteren Notizen gefunden.</translation>
    </message>
    <message>
        <source>No records found containing the Text &apos;</source>
        <translation>Keine Einträge gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation>Keine Einträge gefunden.</translation>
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
        <source>Add Memo Mode</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Zeit und Datum der Notiz</translation>
    </message>
    <message>
        <source>Click &apos;Make New Memo&apos; to leave a memo.<byte value="xd"/>
Click &apos;View Memos&apos; to view existing memos.</source>
        <translation>Klicken Sie auf &apos;Neue Notiz anlegen&apos;, um eine Notiz zu hinterlassen.<byte value="xd"/>
Klicken Sie auf &apos;Notizen ansehen&apos;, um vorhandene Notizen zu sehen.</translation>
    </message>
    <message>
        <source>Scribbet Help</source>
        <translation>Scribbet – Hilfe</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Do you wish to quit Scribbet</source>
        <translation>Möchten Sie Scribbet beenden</translation>
    </message>
    <message>
        <source>Quitting Scribbet</source>
        <translation>Scribbet beenden</translation>
    </message>
    <message>
        <source>New Memo is being added, do you wish to save it?</source>
        <translation>Eine neue Notiz wird angelegt. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Adding Memo?</source>
        <translation>Notiz anlegen?</translation>
    </message>
    <message>
        <source>Alarm memo for </source>
        <translation>Alarmnotiz für </translation>
    </message>
    <message>
        <source>The memos&apos; alarms could not be read.</source>
        <translation>Die Alarme der Notizen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Insufficient information in the present Memo, it will not be saved</source>
        <translation>Zu wenige Angaben in der aktuellen Notiz, sie wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Adding New Memo Number </source>
        <translation>Neue Notiz Nummer </translation>
    </message>
    <message>
        <source>Click &apos;Alarm&apos; to set an alarm for this Memo</source>
        <translation>Klicken Sie auf &apos;Alarm&apos;, um für diese Notiz einen Alarm zu stellen</translation>
    </message>
    <message>
        <source> New Memos!</source>
        <translation> neue Notizen!</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Memos</source>
        <translation>Ändern abgebrochen, nur beim Ansehen der Notizen möglich</translation>
    </message>
    <message>
        <source>Memo updated!</source>
        <translation>Notiz geändert!</translation>
    </message>
    <message>
        <source>Update Successful</source>
        <translation>Änderung erfolgreich</translation>
    </message>
    <message>
        <source>The memos could not be opened.</source>
        <translation>Die Notizen konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The memo could not be read.</source>
        <translation>Die Notiz konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No Memos to this user!</source>
        <translation>Keine Notizen an diesen Benutzer!</translation>
    </message>
    <message>
        <source>Message Time And Date</source>
        <translation>Zeit und Datum der Nachricht</translation>
    </message>
    <message>
        <source>No Memos Yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Memo No.</source>
        <translation>Notiz Nr.</translation>
    </message>
    <message>
        <source> (To All)</source>
        <translation> (an alle)</translation>
    </message>
    <message>
        <source>Can&apos;t delete unless Viewing Memos</source>
        <translation>Löschen nur beim Ansehen der Notizen möglich</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this memo?</source>
        <translation>Möchten Sie diese Notiz wirklich löschen?</translation>
    </message>
    <message>
        <source>The memo was not deleted; </source>
        <translation>Die Notiz wurde nicht gelöscht; </translation>
    </message>
    <message>
        <source> keeps all its memos.</source>
        <translation> behält alle Notizen.</translation>
    </message>
    <message>
        <source>No Memos yet, so no Delete!</source>
        <translation>Noch keine Notizen, also kein Löschen!</translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>This memo was left to &apos;All&apos; users, not &apos;</source>
        <translation>Diese Notiz wurde für &apos;All&apos; (alle Benutzer) hinterlassen, nicht für &apos;</translation>
    </message>
    <message>
        <source>Not Your Memo, Delete Anyway?</source>
        <translation>Nicht Ihre Notiz. Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Can only &apos;Find&apos; while Viewing Memos</source>
        <translation>Suchen nur beim Ansehen der Notizen möglich</translation>
    </message>
    <message>
        <source>How many copies do you want to print?</source>
        <translation>Wie viele Exemplare möchten Sie drucken?</translation>
    </message>
    <message>
        <source>The memo was not printed.</source>
        <translation>Die Notiz wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>No default printer is set up. Set up a printer and try again.</source>
        <translation>Es ist kein Standarddrucker eingerichtet. Richten Sie einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The printer could not start printing (%1).</source>
        <translation>Der Drucker konnte nicht mit dem Drucken beginnen (%1).</translation>
    </message>
    <message>
        <source>The printer could not finish printing.</source>
        <translation>Der Drucker konnte das Drucken nicht abschließen.</translation>
    </message>
    <message>
        <source>Backup Cancelled</source>
        <translation>Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>One or more of the files do not exist, so backup cancelled</source>
        <translation>Eine oder mehrere Dateien fehlen, daher wurde die Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>File backup cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Sicherung abgebrochen, weil eine oder mehrere Datendateien in Gebrauch sind.  Schließen Sie alle Vesmarin-Fenster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>File backup cancelled because </source>
        <translation>Sicherung abgebrochen, weil </translation>
    </message>
    <message>
        <source>BackUp Successful</source>
        <translation>Sicherung erfolgreich</translation>
    </message>
    <message>
        <source>BackUp Complete</source>
        <translation>Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>Restore Cancelled</source>
        <translation>Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>Not All of the Backup files exist, so restore cancelled</source>
        <translation>Nicht alle Sicherungsdateien sind vorhanden, daher wurde die Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>File restore cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Wiederherstellung abgebrochen, weil eine oder mehrere Datendateien in Gebrauch sind.  Schließen Sie alle Vesmarin-Fenster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>File restore cancelled because </source>
        <translation>Wiederherstellung abgebrochen, weil </translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Wiederherstellung erfolgreich</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message>
        <source> could not be copied to </source>
        <translation> konnte nicht kopiert werden nach </translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation>Neue Nummer eingeben</translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation>Gebühr eingeben</translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation>Ungültige Gebühr, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation>Gebühr in $ / Stunde eingeben</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation>Gebühr in $ / Minute eingeben</translation>
    </message>
    <message>
        <source> holds more records than the program can use; only the first %1 are shown, and the file is not rewritten.</source>
        <translation> enthält mehr Einträge, als das Programm verwenden kann; nur die ersten %1 werden gezeigt, und die Datei wird nicht neu geschrieben.</translation>
    </message>
    <message>
        <source>About the Vesmarin Program</source>
        <translation>Über das Programm Vesmarin</translation>
    </message>
    <message>
        <source>Vesmarin v%1<byte value="xd"/>
This program is an easy to use phone dialer, address and note database.</source>
        <translation>Vesmarin v%1<byte value="xd"/>
Dieses Programm ist ein einfach zu bedienender Telefonwähler mit Adress- und Notizdatenbank.</translation>
    </message>
    <message>
        <source>Vesmarin Main Form Help</source>
        <translation>Vesmarin Hauptfenster – Hilfe</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Kennwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Input Password for &apos;</source>
        <translation>Kennwort eingeben für &apos;</translation>
    </message>
    <message>
        <source>Not viewing or adding a user, so no user for which to set password!</source>
        <translation>Es wird kein Benutzer angezeigt oder angelegt, also gibt es keinen Benutzer für ein Kennwort!</translation>
    </message>
    <message>
        <source>Password Cancelled</source>
        <translation>Kennwort abgebrochen</translation>
    </message>
    <message>
        <source>Verification Failed, Password not set!</source>
        <translation>Bestätigung fehlgeschlagen, Kennwort nicht festgelegt!</translation>
    </message>
    <message>
        <source>Enter Existing Password</source>
        <translation>Bisheriges Kennwort eingeben</translation>
    </message>
    <message>
        <source>Incorrect Password, Access Denied</source>
        <translation>Falsches Kennwort, Zugriff verweigert</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>Verification Failed, Password not changed!</source>
        <translation>Bestätigung fehlgeschlagen, Kennwort nicht geändert!</translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation>Neues Kennwort eingeben</translation>
    </message>
    <message>
        <source>ReEnter Password to Verify</source>
        <translation>Kennwort zur Bestätigung erneut eingeben</translation>
    </message>
    <message>
        <source>Displayed is User Record Number </source>
        <translation>Angezeigt wird Benutzereintrag Nummer </translation>
    </message>
    <message>
        <source>Would you like to find the next user containing this Text?</source>
        <translation>Möchten Sie den nächsten Benutzer mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>User found,  Find next?</source>
        <translation>Benutzer gefunden. Weitersuchen?</translation>
    </message>
    <message>
        <source>No further users found containing the Text &apos;</source>
        <translation>Keine weiteren Benutzer gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Matching Users Found.</source>
        <translation>Keine weiteren passenden Benutzer gefunden.</translation>
    </message>
    <message>
        <source>No users found containing the Text &apos;</source>
        <translation>Keine Benutzer gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Matching Users Found.</source>
        <translation>Keine passenden Benutzer gefunden.</translation>
    </message>
    <message>
        <source>No Users</source>
        <translation>Keine Benutzer</translation>
    </message>
    <message>
        <source>Users Information Book Help</source>
        <translation>Benutzerverzeichnis – Hilfe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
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
        <source>Add User Mode</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>No Users!</source>
        <translation>Keine Benutzer!</translation>
    </message>
    <message>
        <source>User No.</source>
        <translation>Benutzer Nr.</translation>
    </message>
    <message>
        <source> has changed since this user was read (it may have been restored). The user now stored there is shown; please check it and try again.</source>
        <translation> wurde geändert, seit dieser Benutzer gelesen wurde (vielleicht wiederhergestellt). Der jetzt dort gespeicherte Benutzer wird gezeigt; bitte prüfen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing User Records</source>
        <translation>Ändern abgebrochen, nur beim Ansehen der Benutzereinträge möglich</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved/changed</source>
        <translation>Zu wenige Angaben im aktuellen Eintrag, er wird nicht gespeichert/geändert</translation>
    </message>
    <message>
        <source>User info in this record updated</source>
        <translation>Benutzerdaten in diesem Eintrag geändert</translation>
    </message>
    <message>
        <source>Only available while viewing records</source>
        <translation>Nur beim Ansehen der Einträge möglich</translation>
    </message>
    <message>
        <source>Not adding or viewing records, delete not possible</source>
        <translation>Es wird kein Eintrag angelegt oder angezeigt, Löschen nicht möglich</translation>
    </message>
    <message>
        <source>The user was not deleted; </source>
        <translation>Der Benutzer wurde nicht gelöscht; </translation>
    </message>
    <message>
        <source> keeps all its users.</source>
        <translation> behält alle Benutzer.</translation>
    </message>
    <message>
        <source>No records yet, so no Delete!</source>
        <translation>Noch keine Einträge, also kein Löschen!</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>User Deleted</source>
        <translation>Benutzer gelöscht</translation>
    </message>
    <message>
        <source>Sorting only possible while viewing user records</source>
        <translation>Sortieren nur beim Ansehen der Benutzereinträge möglich</translation>
    </message>
    <message>
        <source>Sorting Cancelled</source>
        <translation>Sortieren abgebrochen</translation>
    </message>
    <message>
        <source>The users were not sorted; </source>
        <translation>Die Benutzer wurden nicht sortiert; </translation>
    </message>
    <message>
        <source>Users sorted</source>
        <translation>Benutzer sortiert</translation>
    </message>
    <message>
        <source>The users could not be printed.</source>
        <translation>Die Benutzer konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>, Cost:$</source>
        <translation>, Kosten:$</translation>
    </message>
    <message>
        <source>Return Address: The return address for the envelope/s. Supplied by the &apos;User&apos; displayed in the Addresses/Phone Records form.<byte value="xd"/>
Mailing Address: The Mailing address for the envelope/s. Supplied by the record shown in the Addresses/Phone Records form.<byte value="xd"/>
This information can be changed by clicking the appropriate boxes and entering the desired information.<byte value="xd"/>
<byte value="xd"/>
Envelope Type: Select whether the envelope/s to be printed are Business (Sizes 9-12), or Personal (Sizes smaller than 9).<byte value="xd"/>
Number to Print: Use the arrow to increase or decrease the number of envelopes.<byte value="xd"/>
Print: Prints the envelope/s.<byte value="xd"/>
Cancel: Exits.<byte value="xd"/>
</source>
        <translation>Absender: Die Absenderadresse der Umschläge. Sie stammt vom Benutzer, der in den Adress-/Telefoneinträgen angezeigt wird.<byte value="xd"/>
Empfängeradresse: Die Anschrift für die Umschläge. Sie stammt aus dem Eintrag, der in den Adress-/Telefoneinträgen angezeigt wird.<byte value="xd"/>
Sie können diese Angaben ändern, indem Sie in die Felder klicken und das Gewünschte eingeben.<byte value="xd"/>
<byte value="xd"/>
Umschlagart: Wählen Sie, ob geschäftliche (Größen 9-12) oder private Umschläge (kleiner als 9) gedruckt werden.<byte value="xd"/>
Anzahl: Mit den Pfeilen erhöhen oder verringern Sie die Zahl der Umschläge.<byte value="xd"/>
Drucken: Druckt die Umschläge.<byte value="xd"/>
Abbrechen: Schließt das Fenster.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> envelope/s.<byte value="xd"/>
</source>
        <translation> Umschläge gedruckt.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The big grid here lists all logged phone calls for the User displayed in the &apos;User Log:&apos; box.  The current record is darkened.<byte value="xd"/>
<byte value="xd"/>
To change &apos;User&apos; select the desired one from the drop down list box.<byte value="xd"/>
Delete: Deletes the currently selected (darkened in the grid) log record.<byte value="xd"/>
Print: Prints the log file for the selected user.<byte value="xd"/>
File Menu: Allows user to print one or all log records.<byte value="xd"/>
<byte value="xd"/>
User Log: This allows a choice of users and their respective phone log files.</source>
        <translation>Die große Tabelle zeigt alle protokollierten Anrufe des Benutzers im Feld &apos;Protokoll für:&apos;.  Der aktuelle Eintrag ist dunkel hinterlegt.<byte value="xd"/>
<byte value="xd"/>
Um den Benutzer zu wechseln, wählen Sie ihn in der Aufklappliste.<byte value="xd"/>
Löschen: Löscht den ausgewählten (in der Tabelle dunkel hinterlegten) Protokolleintrag.<byte value="xd"/>
Drucken: Druckt das Protokoll des gewählten Benutzers.<byte value="xd"/>
Menü Datei: Druckt einen oder alle Protokolleinträge.<byte value="xd"/>
<byte value="xd"/>
Protokoll für: Hier wählen Sie einen Benutzer und sein Anrufprotokoll.</translation>
    </message>
    <message>
        <source>No program on this computer handles phone links (tel:), so the number was not dialed.<byte value="xd"/>
<byte value="xd"/>
To set one up, install a phone or call application (for a mobile phone paired with this computer, a softphone, or a desk phone&apos;s program) and choose it in your desktop&apos;s settings as the default application for phone calls. Or, in a terminal:<byte value="xd"/>
xdg-mime default &lt;the program&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
To dial through a modem instead, choose Configure &gt; How to Dial &gt; Modem.</source>
        <translation>Kein Programm auf diesem Computer nimmt Telefonlinks (tel:) an, daher wurde die Nummer nicht gewählt.<byte value="xd"/>
<byte value="xd"/>
Installieren Sie dazu eine Telefon- oder Anrufanwendung (für ein mit diesem Computer gekoppeltes Mobiltelefon, ein Softphone oder das Programm eines Tischtelefons) und wählen Sie sie in den Einstellungen Ihres Desktops als Standardanwendung für Anrufe. Oder in einem Terminal:<byte value="xd"/>
xdg-mime default &lt;das Programm&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
Um stattdessen über ein Modem zu wählen, wählen Sie Einstellungen &gt; Wie gewählt wird &gt; Modem.</translation>
    </message>
    <message>
        <source>Use this form to set an alarm for a memo.<byte value="xd"/>
<byte value="xd"/>
OK: Accepts the displayed alarm time and date settings.<byte value="xd"/>
No Alarm: Remove or set no alarm for the current memo.<byte value="xd"/>
Exit: Leaves the Set Alarm form,  no changes will be made.<byte value="xd"/>
Now: Displays the current date &amp; time for the computer.<byte value="xd"/>
Alarm Time: Shows the time for the alarm.<byte value="xd"/>
Alarm Date: Date options for the alarm.<byte value="xd"/>
Today/Next Occurrence: The alarm memo will appear the next time the &apos;Alarm Time&apos; happens.<byte value="xd"/>
Everyday: The alarm memo will display every day at the &apos;Alarm Time&apos;.<byte value="xd"/>
Other: Enter the desired date in the box on the bottom, the present date will be displayed as the default.  Use the same format.</source>
        <translation>In diesem Fenster stellen Sie einen Alarm für eine Notiz.<byte value="xd"/>
<byte value="xd"/>
OK: Übernimmt die angezeigte Alarmzeit und das Datum.<byte value="xd"/>
Kein Alarm: Entfernt den Alarm der aktuellen Notiz oder stellt keinen.<byte value="xd"/>
Beenden: Schließt das Fenster Alarm stellen,  ohne etwas zu ändern.<byte value="xd"/>
Jetzt: Zeigt das aktuelle Datum &amp; die Uhrzeit des Computers.<byte value="xd"/>
Alarmzeit: Zeigt die Zeit des Alarms.<byte value="xd"/>
Alarmdatum: Auswahl des Datums für den Alarm.<byte value="xd"/>
Heute/nächstes Mal: Die Alarmnotiz erscheint, wenn die Alarmzeit das nächste Mal erreicht ist.<byte value="xd"/>
Täglich: Die Alarmnotiz erscheint jeden Tag zur Alarmzeit.<byte value="xd"/>
Andere: Geben Sie das gewünschte Datum im Feld unten ein; vorgegeben ist das heutige Datum.  Verwenden Sie dieselbe Schreibweise.</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program.  To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary to restore these backup files.  Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
Scribbet: A powerful memo/note system.<byte value="xd"/>
Address Book:  An address storage database.  This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log:  This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
</source>
        <translation>Über dieses Hauptfenster erreichen Sie die Teile des Programms.  Um einen Teil (etwa den Telefonwähler) zu öffnen, klicken Sie auf das passende Bild oder die passende Schaltfläche.<byte value="xd"/>
<byte value="xd"/>
Im Hauptfenster können Sie außerdem alle Datendateien sichern und die Sicherung bei Bedarf wiederherstellen.  Denken Sie daran: Die wiederhergestellten Daten sind nur so aktuell wie die letzte Sicherung.<byte value="xd"/>
<byte value="xd"/>
Die einzelnen Teile:<byte value="xd"/>
Telefonwähler: Wählt eine Rufnummer aus einer Liste oder eine eingegebene Nummer und protokolliert die Anrufe.<byte value="xd"/>
Scribbet: Ein leistungsfähiges Notizsystem.<byte value="xd"/>
Adressbuch:  Eine Adressdatenbank.  Sie liefert die Nummern für den Telefonwähler und druckt Umschläge.<byte value="xd"/>
Anrufprotokoll:  Zeigt die Liste der vom Telefonwähler gewählten Anrufe.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>This information is used to supply user names for the Phone Dialer user, Scribbet user, Address Book User. For envelope printing the address here is printed as the return address.<byte value="xd"/>
Update: Updates info for a saved record.<byte value="xd"/>
Delete: Removes a user and all associated records.<byte value="xd"/>
Sort: Alphabetize all users by name &amp; if necessary address.<byte value="xd"/>
Undo: Undoes changes made to the current record.<byte value="xd"/>
Find: Finds a desired text string within the records.<byte value="xd"/>
Password: Allows a user to enter a unique password. This password will then be required to access their other records within the other program modules.<byte value="xd"/>
File Menu, Print: Prints all user records.<byte value="xd"/>
<byte value="xd"/>
The scroll bar at the bottom allows navigation through records.  It works like a cassette deck, forward arrow goes to next record, etc.The information boxes are self explanatory. Enter the appropriate info.</source>
        <translation>Diese Angaben liefern die Benutzernamen für den Telefonwähler, Scribbet und das Adressbuch. Beim Umschlagdruck wird die Adresse hier als Absender gedruckt.<byte value="xd"/>
Ändern: Speichert Änderungen an einem gespeicherten Eintrag.<byte value="xd"/>
Löschen: Entfernt einen Benutzer und alle zugehörigen Einträge.<byte value="xd"/>
Sortieren: Ordnet alle Benutzer alphabetisch nach Name &amp; wenn nötig Adresse.<byte value="xd"/>
Rückgängig: Macht Änderungen am aktuellen Eintrag rückgängig.<byte value="xd"/>
Suchen: Sucht einen Text in den Einträgen.<byte value="xd"/>
Kennwort: Ein Benutzer kann ein eigenes Kennwort festlegen. Es wird dann für seine Einträge in den anderen Programmteilen verlangt.<byte value="xd"/>
Menü Datei, Drucken: Druckt alle Benutzereinträge.<byte value="xd"/>
<byte value="xd"/>
Mit der Bildlaufleiste unten blättern Sie durch die Einträge.  Sie funktioniert wie ein Kassettenrekorder: Der Pfeil vorwärts führt zum nächsten Eintrag usw. Die Felder erklären sich selbst. Geben Sie die passenden Angaben ein.</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>%1 does not say which character set its text is in, and it is not UTF-8.
Choose the character set in which the names below read right:</source>
        <translation>%1 gibt nicht an, in welchem Zeichensatz der Text steht, und es ist nicht UTF-8.
Wählen Sie den Zeichensatz, in dem die Namen unten richtig zu lesen sind:</translation>
    </message>
    <message>
        <source>(no character set of this name is known)</source>
        <translation>(kein Zeichensatz dieses Namens bekannt)</translation>
    </message>
    <message>
        <source>Import Contacts: Columns</source>
        <translation>Kontakte importieren: Spalten</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows. Choose for each column what it holds, or Cancel.</source>
        <translation>Das Programm versteht die Kopfzeile dieser Datei nicht: Keiner ihrer Spaltennamen ist ihm bekannt. Wählen Sie für jede Spalte, was sie enthält, oder Abbrechen.</translation>
    </message>
    <message>
        <source>Choose for each column what it holds. The columns the program knows are chosen already.</source>
        <translation>Wählen Sie für jede Spalte, was sie enthält. Die Spalten, die das Programm kennt, sind bereits gewählt.</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>%1 cannot be imported.<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>%1 kann nicht importiert werden.<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 could not be read: %2<byte value="xd"/>
%3</source>
        <translation>%1 konnte nicht gelesen werden: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The import was cancelled.<byte value="xd"/>
</source>
        <translation>Der Import wurde abgebrochen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Kontakte werden importiert...</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwähler</translation>
    </message>
    <message>
        <source>Incoming Alarm Memo!</source>
        <translation>Eingehende Alarmnotiz!</translation>
    </message>
    <message>
        <source>Incorrect password, Click OK then enter the correct password when prompted</source>
        <translation>Falsches Kennwort. Klicken Sie auf OK und geben Sie dann bei der Abfrage das richtige Kennwort ein</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>Alarm memo not shown!</source>
        <translation>Alarmnotiz nicht gezeigt!</translation>
    </message>
    <message>
        <source>The Alarm Memo is displayed, Click OK when done viewing</source>
        <translation>Die Alarmnotiz wird angezeigt. Klicken Sie auf OK, wenn Sie sie gelesen haben</translation>
    </message>
    <message>
        <source>Alarm Memo Displayed!</source>
        <translation>Alarmnotiz angezeigt!</translation>
    </message>
    <message>
        <source>Invalid Alarm</source>
        <translation>Ungültiger Alarm</translation>
    </message>
    <message>
        <source>Not Entering a Memo or Viewing Memos, thus can not attach an alarm!</source>
        <translation>Es wird keine Notiz eingegeben oder angesehen, daher kann kein Alarm gestellt werden!</translation>
    </message>
    <message>
        <source>Alarm not set!</source>
        <translation>Alarm nicht gestellt!</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Kein Alarm gesetzt</translation>
    </message>
    <message>
        <source>Scribbet: A powerful memo/note system. Displayed user is shown in the &apos;User/Memo to:&apos; box.<byte value="xd"/>
Update: Updates changes to the present memo during viewing.<byte value="xd"/>
Delete: Remove the current memo.<byte value="xd"/>
Print: Prints the current memo in text form.<byte value="xd"/>
Find: Search for specified text within the memos.<byte value="xd"/>
Alarm: Attach an alarm to the shown Memo.<byte value="xd"/>
Exit: Quit Scribbet.<byte value="xd"/>
Make New Memo: Set Scribbet to receive a new memo.<byte value="xd"/>
Finished Save: Saved the New Memo from above.<byte value="xd"/>
View Memos: Enter Memo Viewing mode.<byte value="xd"/>
Stop View: Leave Memo Viewing mode.<byte value="xd"/>
User/Memo to: The drop down list is supplied by the presently saved users.<byte value="xd"/>
From/About: Optional additional information for the memo.The scroll bar at the bottom moves through the displayed user&apos;s memos while viewing.<byte value="xd"/>
Menu Options:<byte value="xd"/>
File: Text and full graphic {Print Memo(Graphic)} printing of memo.<byte value="xd"/>
Edit: Standard edit commands.<byte value="xd"/>
Memos: Menu versions of memo operations.<byte value="xd"/>
More help available in main help or &apos;Scribbet.txt&apos;.</source>
        <translation>Scribbet: Ein leistungsfähiges Notizsystem. Der angezeigte Benutzer steht im Feld &apos;Notiz für:&apos;.<byte value="xd"/>
Ändern: Speichert Änderungen an der angezeigten Notiz.<byte value="xd"/>
Löschen: Entfernt die aktuelle Notiz.<byte value="xd"/>
Drucken: Druckt die aktuelle Notiz als Text.<byte value="xd"/>
Suchen: Sucht einen Text in den Notizen.<byte value="xd"/>
Alarm: Stellt einen Alarm für die angezeigte Notiz.<byte value="xd"/>
Beenden: Schließt Scribbet.<byte value="xd"/>
Neue Notiz anlegen: Scribbet nimmt eine neue Notiz auf.<byte value="xd"/>
Fertig/Speichern: Speichert die neue Notiz.<byte value="xd"/>
Notizen ansehen: Wechselt zum Ansehen der Notizen.<byte value="xd"/>
Ansicht beenden: Beendet das Ansehen der Notizen.<byte value="xd"/>
Notiz für: Die Aufklappliste enthält die gespeicherten Benutzer.<byte value="xd"/>
Von/Betreff: Zusätzliche Angaben zur Notiz, nach Wunsch. Mit der Bildlaufleiste unten blättern Sie beim Ansehen durch die Notizen des Benutzers.<byte value="xd"/>
Menüs:<byte value="xd"/>
Datei: Druck der Notiz als Text oder als vollständige Grafik {Diese Notiz drucken (Grafik)}.<byte value="xd"/>
Bearbeiten: Die üblichen Bearbeitungsbefehle.<byte value="xd"/>
Notizen: Die Notizbefehle als Menü.<byte value="xd"/>
Mehr Hilfe finden Sie in der Haupthilfe oder in &apos;Scribbet.txt&apos;.</translation>
    </message>
    <message>
        <source>The memos could not be read.</source>
        <translation>Die Notizen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Memo Time and Date</source>
        <translation>Zeit und Datum der Notiz</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Hier klicken, um die Rufnummer einzugeben</translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation>Klicken Sie auf &apos;Neu...&apos; oder &apos;Ansehen...&apos;, um zu beginnen</translation>
    </message>
    <message>
        <source>The users could not be read; only &quot;All&quot; is offered.</source>
        <translation>Die Benutzer konnten nicht gelesen werden; nur „All“ (alle) steht zur Wahl.</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program. To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary, restore these backup files through the &apos;File&apos; menu. Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
Scribbet: A powerful memo/note system.<byte value="xd"/>
Address/Phone Records: An address storage database. This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log: This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
<byte value="xd"/>
User Info: Displays the user info form.<byte value="xd"/>
All modules have specific help. Win95/NT have a comprehensive help file which is duplicated in the &apos;Vesmarin.txt&apos; file included with all versions.</source>
        <translation>Über dieses Hauptfenster erreichen Sie die Teile des Programms. Um einen Teil (etwa den Telefonwähler) zu öffnen, klicken Sie auf das passende Bild oder die passende Schaltfläche.<byte value="xd"/>
<byte value="xd"/>
Im Hauptfenster können Sie außerdem über das Menü &apos;Datei&apos; alle Datendateien sichern und die Sicherung bei Bedarf wiederherstellen. Denken Sie daran: Die wiederhergestellten Daten sind nur so aktuell wie die letzte Sicherung.<byte value="xd"/>
<byte value="xd"/>
Die einzelnen Teile:<byte value="xd"/>
Telefonwähler: Wählt eine Rufnummer aus einer Liste oder eine eingegebene Nummer und protokolliert die Anrufe.<byte value="xd"/>
Scribbet: Ein leistungsfähiges Notizsystem.<byte value="xd"/>
Adressen/Telefoneinträge: Eine Adressdatenbank. Sie liefert die Nummern für den Telefonwähler und druckt Umschläge.<byte value="xd"/>
Anrufprotokoll: Zeigt die Liste der vom Telefonwähler gewählten Anrufe.<byte value="xd"/>
<byte value="xd"/>
Benutzerdaten: Öffnet das Benutzerverzeichnis.<byte value="xd"/>
Jeder Teil hat seine eigene Hilfe. Unter Win95/NT gibt es eine ausführliche Hilfedatei, deren Inhalt auch in der Datei &apos;Vesmarin.txt&apos; steht, die jeder Version beiliegt.</translation>
    </message>
    <message>
        <source>There is no record %1; the file holds %2 records</source>
        <translation>Es gibt keinen Eintrag %1; die Datei enthält %2 Einträge</translation>
    </message>
    <message>
        <source>The file can only be read, not written</source>
        <translation>Die Datei kann nur gelesen, nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file already holds %1 records, the most it can hold; nothing was written</source>
        <translation>Die Datei enthält bereits %1 Einträge, mehr passen nicht hinein; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile, so nothing was written. The file has been read again; please try once more.</source>
        <translation>Ein anderes Programm hat die Datei inzwischen geändert, daher wurde nichts geschrieben. Die Datei wurde neu gelesen; bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>It is not a plain file (a link, folder, pipe or device is never read or written).</source>
        <translation>Es ist keine gewöhnliche Datei (ein Link, Ordner, eine Pipe oder ein Gerät wird nie gelesen oder geschrieben).</translation>
    </message>
    <message>
        <source>It holds more records than the program can use, so it is left as it is.</source>
        <translation>Sie enthält mehr Einträge, als das Programm verwenden kann, und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Export Calls</source>
        <translation>Anrufe exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No calls are listed for %1, so there is nothing to export.</source>
        <translation>Für %1 sind keine Anrufe aufgeführt, es gibt also nichts zu exportieren.</translation>
    </message>
    <message>
        <source>Calls of %1.csv</source>
        <translation>Anrufe von %1.csv</translation>
    </message>
    <message>
        <source>The calls could not be written to %1:<byte value="xd"/>
%2</source>
        <translation>Die Anrufe konnten nicht nach %1 geschrieben werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>The serial port %1 is already open.</source>
        <translation>Die serielle Schnittstelle %1 ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2.</source>
        <translation>Die serielle Schnittstelle %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>Die serielle Schnittstelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Writing to the serial port %1 failed: %2.</source>
        <translation>Schreiben auf die serielle Schnittstelle %1 fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The serial port %1 is no longer available.</source>
        <translation>Die serielle Schnittstelle %1 ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>PhoneLog</source>
        <translation>Anrufprotokoll</translation>
    </message>
    <message>
        <source>No backup copy was replaced; the last backup is kept whole.</source>
        <translation>Keine Sicherungskopie wurde ersetzt; die letzte Sicherung bleibt vollständig erhalten.</translation>
    </message>
    <message>
        <source>No data file was replaced; all four are as they were.</source>
        <translation>Keine Datendatei wurde ersetzt; alle vier sind unverändert.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>The lock file of this folder belongs to another user (%1):<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Vesmarin may be running here for that user. If it is not, that user or the computer&apos;s administrator can delete the file; or start Vesmarin in another folder.</source>
        <translation>Die Sperrdatei dieses Ordners gehört einem anderen Benutzer (%1):<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Vesmarin läuft hier vielleicht für diesen Benutzer. Wenn nicht, kann dieser Benutzer oder der Administrator des Computers die Datei löschen; oder starten Sie Vesmarin in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The lock file of this folder is %1, not a plain file:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Remove or rename it, then start Vesmarin again; or start Vesmarin in another folder.</source>
        <translation>Die Sperrdatei dieses Ordners ist %1, keine normale Datei:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Entfernen oder benennen Sie sie um und starten Sie Vesmarin erneut; oder starten Sie Vesmarin in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>a running program</source>
        <translation>ein laufendes Programm</translation>
    </message>
    <message>
        <source>Vesmarin is already running in this folder, but it does not answer:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Its lock file %2 is held by %3. Close that copy, or start Vesmarin in another folder.</source>
        <translation>Vesmarin läuft in diesem Ordner bereits, antwortet aber nicht:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Seine Sperrdatei %2 wird von %3 gehalten. Schließen Sie diese Instanz, oder starten Sie Vesmarin in einem anderen Ordner.</translation>
    </message>
    <message>
        <source> For </source>
        <translation> für </translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;All files (*)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Name the file with .vcf for vCard or .csv for CSV.<byte value="xd"/>
Nothing was exported.</source>
        <translation>Geben Sie der Datei die Endung .vcf für vCard oder .csv für CSV.<byte value="xd"/>
Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>It is not a plain file (a folder, pipe or device is never read).</source>
        <translation>Es ist keine normale Datei (ein Ordner, eine Pipe oder ein Gerät wird nie gelesen).</translation>
    </message>
    <message>
        <source>It is too large to be a contacts file.</source>
        <translation>Sie ist zu groß für eine Kontaktdatei.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City/State/Zip</source>
        <translation>PLZ/Ort</translation>
    </message>
    <message>
        <source>Country/Other</source>
        <translation>Land/Sonstiges</translation>
    </message>
    <message>
        <source>the phone number is longer than the %1 characters of the %2 field</source>
        <translation>die Rufnummer ist länger als die %1 Zeichen des Feldes %2</translation>
    </message>
    <message>
        <source>the address line is longer than the %1 characters of the %2 field</source>
        <translation>die Adresszeile ist länger als die %1 Zeichen des Feldes %2</translation>
    </message>
    <message>
        <source>the city, state and postal code is longer than the %1 characters of the %2 field</source>
        <translation>Postleitzahl, Ort und Region sind länger als die %1 Zeichen des Feldes %2</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>no name and no street</source>
        <translation>kein Name und keine Straße</translation>
    </message>
    <message>
        <source>no phone number</source>
        <translation>keine Rufnummer</translation>
    </message>
    <message>
        <source>no phone number that can be dialed</source>
        <translation>keine wählbare Rufnummer</translation>
    </message>
    <message>
        <source>%1 already has this name and number</source>
        <translation>%1 hat diesen Namen und diese Nummer schon</translation>
    </message>
    <message>
        <source>Imported for %1: %2</source>
        <translation>Für %1 importiert: %2</translation>
    </message>
    <message>
        <source>Shortened to fit their fields: %1</source>
        <translation>Gekürzt, damit sie in ihre Felder passen: %1</translation>
    </message>
    <message>
        <source>Written more compactly to fit their fields: %1</source>
        <translation>Kürzer geschrieben, damit sie in ihre Felder passen: %1</translation>
    </message>
    <message>
        <source>Names written in Latin letters: %1</source>
        <translation>Namen in lateinischen Buchstaben geschrieben: %1</translation>
    </message>
    <message>
        <source>Characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>Zeichen durch den nächsten einfachen Buchstaben oder &quot;?&quot; ersetzt: %1</translation>
    </message>
    <message>
        <source>Not imported, as Phone.dat holds at most %1 records: %2</source>
        <translation>Nicht importiert, weil Phone.dat höchstens %1 Einträge fasst: %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>    and %1 more</source>
        <translation>    und %1 weitere</translation>
    </message>
    <message>
        <source>The file is not a CSV file: it holds bytes that are not text.</source>
        <translation>Die Datei ist keine CSV-Datei: Sie enthält Bytes, die kein Text sind.</translation>
    </message>
    <message>
        <source>The file is not a contacts file this program can read: line %1 has more than %2 columns.</source>
        <translation>Die Datei ist keine Kontaktdatei, die dieses Programm lesen kann: Zeile %1 hat mehr als %2 Spalten.</translation>
    </message>
    <message>
        <source>The file is not a valid CSV file: the quoted field that begins on line %1 is never closed.</source>
        <translation>Die Datei ist keine gültige CSV-Datei: Das Feld in Anführungszeichen, das in Zeile %1 beginnt, wird nie geschlossen.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no contacts.</source>
        <translation>Die Datei ist leer: Sie enthält keine Kontakte.</translation>
    </message>
    <message>
        <source>The file has no header row: its first line must name the columns, such as Name, Phone, Address, City, State, Postal Code and Country.</source>
        <translation>Die Datei hat keine Kopfzeile: Ihre erste Zeile muss die Spalten benennen, etwa Name, Phone, Address, City, State, Postal Code und Country.</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows.</source>
        <translation>Das Programm versteht die Kopfzeile dieser Datei nicht: Keiner ihrer Spaltennamen ist ihm bekannt.</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(nicht importiert)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Street, second line</source>
        <translation>Straße, zweite Zeile</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State or region</source>
        <translation>Bundesland oder Region</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it holds bytes that are not text.</source>
        <translation>Die Datei ist keine vCard-Datei: Sie enthält Bytes, die kein Text sind.</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>Die Datei ist keine vCard-Datei: Sie beginnt nicht mit BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>The file is not a valid vCard file: %1 stands outside a card.</source>
        <translation>Die Datei ist keine gültige vCard-Datei: %1 steht außerhalb einer Karte.</translation>
    </message>
    <message>
        <source>The file is not a complete vCard file: the card that begins on %1 has no END:VCARD.</source>
        <translation>Die Datei ist keine vollständige vCard-Datei: Der Karte, die in %1 beginnt, fehlt END:VCARD.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Cost($)</source>
        <translation>Kosten($)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Dialing Rules</source>
        <translation>Wählregeln</translation>
    </message>
    <message>
        <source>The outside line prefix may hold only digits, &quot;*&quot;, &quot;#&quot;, &quot;,&quot; (a pause) and blanks.</source>
        <translation>Die Amtsholung darf nur Ziffern, „*“, „#“, „,“ (eine Pause) und Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The area code may hold only digits.</source>
        <translation>Die Vorwahl darf nur Ziffern enthalten.</translation>
    </message>
    <message>
        <source>The international access prefix may hold only digits.</source>
        <translation>Die internationale Vorwahl darf nur Ziffern enthalten.</translation>
    </message>
    <message>
        <source>The country code may hold only digits.</source>
        <translation>Die Landesvorwahl darf nur Ziffern enthalten.</translation>
    </message>
    <message>
        <source>Invalid setting, try again</source>
        <translation>Ungültige Angabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>How Many copies do you want to print</source>
        <translation>Wie viele Exemplare möchten Sie drucken</translation>
    </message>
    <message>
        <source>Call From (User)</source>
        <translation>Anruf von (Benutzer)</translation>
    </message>
    <message>
        <source>Call To</source>
        <translation>Anruf an</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Jetzt: </translation>
    </message>
    <message>
        <source>Vesmarin Help</source>
        <translation>Vesmarin-Hilfe</translation>
    </message>
    <message>
        <source>%1 is missing: opening %2 creates it.</source>
        <translation>%1 fehlt: Das Öffnen von %2 legt die Datei an.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Scribbet (the memos)</source>
        <translation>Scribbet (den Notizen)</translation>
    </message>
    <message>
        <source>the address records</source>
        <translation>den Adresseinträgen</translation>
    </message>
    <message>
        <source>the users book</source>
        <translation>dem Benutzerverzeichnis</translation>
    </message>
    <message>
        <source>the Phone Log</source>
        <translation>dem Anrufprotokoll</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Geben Sie den Text ein, nach dem gesucht werden soll.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> mit dem Text &apos;</translation>
    </message>
    <message>
        <source>The file is open in this program</source>
        <translation>Die Datei ist in diesem Programm geöffnet</translation>
    </message>
    <message>
        <source>Another program keeps the file locked; nothing was changed</source>
        <translation>Ein anderes Programm hält die Datei gesperrt; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been removed.</source>
        <translation>%1 wurde nicht von diesem Programm für %2 geschrieben und daher nicht verwendet; die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been renamed %3.</source>
        <translation>%1 wurde nicht von diesem Programm für %2 geschrieben und daher nicht verwendet; die Datei wurde in %3 umbenannt.</translation>
    </message>
    <message>
        <source>The new records are not whole records; nothing was changed</source>
        <translation>Die neuen Einträge sind keine ganzen Einträge; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>The new contents are not whole records; nothing was changed</source>
        <translation>Der neue Inhalt besteht nicht aus ganzen Einträgen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (https://server/...).</source>
        <translation>&quot;%1&quot; ist keine Serveradresse (https://server/...).</translation>
    </message>
    <message>
        <source>The server %1 would be reached over plain http, which sends the password unprotected; plain http is only used with this computer (localhost). Use an https address.</source>
        <translation>Der Server %1 würde über einfaches http erreicht, das das Kennwort ungeschützt sendet; einfaches http wird nur mit diesem Computer (localhost) verwendet. Verwenden Sie eine https-Adresse.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>Die Synchronisation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server %1 refused the login &quot;%2&quot;: check the account&apos;s login and password.</source>
        <translation>Der Server %1 hat die Anmeldung &quot;%2&quot; abgelehnt: Prüfen Sie Anmeldename und Kennwort des Kontos.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to do that (403 Forbidden).</source>
        <translation>Der Server %1 erlaubt diesem Konto das nicht (403 Forbidden).</translation>
    </message>
    <message>
        <source>The server %1 does not have the address book or task list any more (404 Not Found).</source>
        <translation>Der Server %1 hat das Adressbuch oder die Aufgabenliste nicht mehr (404 Not Found).</translation>
    </message>
    <message>
        <source>The record was changed on the server %1 meanwhile (412 Precondition Failed).</source>
        <translation>Der Eintrag wurde inzwischen auf dem Server %1 geändert (412 Precondition Failed).</translation>
    </message>
    <message>
        <source>The server %1 has a problem of its own (%2): nothing more was changed; the next sync finishes the work.</source>
        <translation>Der Server %1 hat ein eigenes Problem (%2): Es wurde nichts weiter geändert; die nächste Synchronisation erledigt den Rest.</translation>
    </message>
    <message>
        <source>The server %1 gave an unexpected answer (%2).</source>
        <translation>Der Server %1 hat unerwartet geantwortet (%2).</translation>
    </message>
    <message>
        <source>The server %1 sends the request round in circles (too many redirects).</source>
        <translation>Der Server %1 schickt die Anfrage im Kreis (zu viele Weiterleitungen).</translation>
    </message>
    <message>
        <source>The server %1 redirects from https to an unprotected address (%2); the sync was stopped.</source>
        <translation>Der Server %1 leitet von https auf eine ungeschützte Adresse um (%2); die Synchronisation wurde angehalten.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within %2 seconds. The records are as they were; the next sync catches up.</source>
        <translation>Der Server %1 hat nicht innerhalb von %2 Sekunden geantwortet. Die Einträge sind unverändert; die nächste Synchronisation holt es nach.</translation>
    </message>
    <message>
        <source>The certificate of the server %1 does not check out (%2), so the sync was stopped and nothing was sent to it.</source>
        <translation>Das Zertifikat des Servers %1 ist nicht in Ordnung (%2), daher wurde die Synchronisation angehalten und nichts an ihn gesendet.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2). The records are as they were; the next sync catches up.</source>
        <translation>Der Server %1 ist nicht erreichbar (%2). Die Einträge sind unverändert; die nächste Synchronisation holt es nach.</translation>
    </message>
    <message>
        <source>The server %1 does not offer address books or task lists (no CardDAV or CalDAV account found there).</source>
        <translation>Der Server %1 bietet keine Adressbücher oder Aufgabenlisten an (dort wurde kein CardDAV- oder CalDAV-Konto gefunden).</translation>
    </message>
    <message>
        <source>The server %1 names no place for address books or task lists for &quot;%2&quot;.</source>
        <translation>Der Server %1 nennt für &quot;%2&quot; keinen Ort für Adressbücher oder Aufgabenlisten.</translation>
    </message>
    <message>
        <source>The server %1 did not make the new task list &quot;%2&quot; (%3).</source>
        <translation>Der Server %1 hat die neue Aufgabenliste &quot;%2&quot; nicht angelegt (%3).</translation>
    </message>
    <message>
        <source>The server %1 did not make the new address book &quot;%2&quot; (%3).</source>
        <translation>Der Server %1 hat das neue Adressbuch &quot;%2&quot; nicht angelegt (%3).</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new address book.</source>
        <translation>Der Server %1 hat keinen Platz für ein neues Adressbuch.</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new task list.</source>
        <translation>Der Server %1 hat keinen Platz für eine neue Aufgabenliste.</translation>
    </message>
    <message>
        <source>The address record &quot;%1&quot;</source>
        <translation>Der Adresseintrag &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>Die Karte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The memo &quot;%1&quot;</source>
        <translation>Die Notiz &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot;</source>
        <translation>Die Aufgabe &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 holds more records than the program can use, so it is not synchronized; nothing was changed.</source>
        <translation>%1 enthält mehr Einträge, als das Programm verwenden kann, und wird daher nicht synchronisiert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 was left on the server: %2.</source>
        <translation>%1 blieb auf dem Server: %2.</translation>
    </message>
    <message>
        <source>%1 holds %2 records, the most it can</source>
        <translation>%1 enthält %2 Einträge, mehr passen nicht hinein</translation>
    </message>
    <message>
        <source>%1 was taken with its %2 shortened to fit; the server keeps the whole text.</source>
        <translation>%1 wurde übernommen und angepasst (%2); der Server behält den ganzen Text.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new memo.</source>
        <translation>%1 wurde hier und auf dem Server geändert: Die Fassung des Servers steht an ihrem Platz, und die Fassung dieses Computers bleibt als neue Notiz erhalten.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new record.</source>
        <translation>%1 wurde hier und auf dem Server geändert: Die Fassung des Servers steht an ihrem Platz, und die Fassung dieses Computers bleibt als neuer Eintrag erhalten.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, so it came back.</source>
        <translation>%1 wurde hier gelöscht, aber auf dem Server geändert, und ist daher zurückgekehrt.</translation>
    </message>
    <message>
        <source>%1 was deleted on the server but changed here, so it was sent to the server again.</source>
        <translation>%1 wurde auf dem Server gelöscht, aber hier geändert, und wurde daher erneut an den Server gesendet.</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was set aside as %2. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 ist beschädigt und wurde daher als %2 beiseitegelegt. Kein Eintrag wurde geändert; die nächste Synchronisation ordnet die Einträge denen des Servers nach ihrem Inhalt zu.</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was left as it is. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 ist beschädigt und wurde daher so gelassen, wie es ist. Kein Eintrag wurde geändert; die nächste Synchronisation ordnet die Einträge denen des Servers nach ihrem Inhalt zu.</translation>
    </message>
    <message>
        <source>the card cannot be read (%1)</source>
        <translation>die Karte kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it holds %1 cards instead of one</source>
        <translation>sie enthält %1 Karten statt einer</translation>
    </message>
    <message>
        <source>its number is longer than the 25 characters of a record</source>
        <translation>ihre Nummer ist länger als die 25 Zeichen eines Eintrags</translation>
    </message>
    <message>
        <source>its address is longer than the fields of a record</source>
        <translation>ihre Adresse ist länger als die Felder eines Eintrags</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name gekürzt</translation>
    </message>
    <message>
        <source>characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>Zeichen durch den nächsten einfachen Buchstaben oder &quot;?&quot; ersetzt: %1</translation>
    </message>
    <message>
        <source>it holds no task</source>
        <translation>sie enthält keine Aufgabe</translation>
    </message>
    <message>
        <source>its text is longer than the %1 characters of a memo</source>
        <translation>ihr Text ist länger als die %1 Zeichen einer Notiz</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>sie hat keinen Text</translation>
    </message>
    <message>
        <source>from/about</source>
        <translation>Von/Betreff gekürzt</translation>
    </message>
    <message>
        <source>New address book...</source>
        <translation>Neues Adressbuch...</translation>
    </message>
    <message>
        <source>New task list...</source>
        <translation>Neue Aufgabenliste...</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Name des neuen Adressbuchs:</translation>
    </message>
    <message>
        <source>Name of the new task list:</source>
        <translation>Name der neuen Aufgabenliste:</translation>
    </message>
    <message>
        <source>&amp;Find Address Books and Task Lists</source>
        <translation>Adressbücher und Aufgabenlisten &amp;suchen</translation>
    </message>
    <message>
        <source>Household Sync</source>
        <translation>Haushalts-Synchronisation</translation>
    </message>
    <message>
        <source>Server Account for %1</source>
        <translation>Serverkonto für %1</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s secret store. Leave it empty to keep the one stored.</source>
        <translation>Wird im Schlüsselbund der Arbeitsumgebung aufbewahrt. Leer lassen, um das gespeicherte zu behalten.</translation>
    </message>
    <message>
        <source>This desktop has no secret store: the password is asked at each sync and kept nowhere.</source>
        <translation>Diese Arbeitsumgebung hat keinen Schlüsselbund: Das Kennwort wird bei jeder Synchronisation abgefragt und nirgends aufbewahrt.</translation>
    </message>
    <message>
        <source>The records and memos of All sync with this address book and task list.</source>
        <translation>Die Einträge und Notizen von All werden mit diesem Adressbuch und dieser Aufgabenliste synchronisiert.</translation>
    </message>
    <message>
        <source>%1&apos;s records and memos sync with this address book and task list.</source>
        <translation>Die Einträge und Notizen von %1 werden mit diesem Adressbuch und dieser Aufgabenliste synchronisiert.</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>&amp;Serveradresse:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Anmeldename:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message>
        <source>&amp;Address book:</source>
        <translation>A&amp;dressbuch:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>Auf&amp;gabenliste:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Synchronize &amp;every:</source>
        <translation>Synchronisieren &amp;alle:</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (plain http:// only for a server on this computer).</source>
        <translation>Die Serveradresse muss mit https:// beginnen (einfaches http:// nur für einen Server auf diesem Computer).</translation>
    </message>
    <message>
        <source>Enter the login of the account.</source>
        <translation>Geben Sie den Anmeldenamen des Kontos ein.</translation>
    </message>
    <message>
        <source>Do not sync</source>
        <translation>Nicht synchronisieren</translation>
    </message>
    <message>
        <source>addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>memos</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Kennwort von %1 auf %2:</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Serverkennwort</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <translation>Die Synchronisation wurde angehalten: %1</translation>
    </message>
    <message>
        <source>The sync was cancelled. What was done is kept; the next sync finishes the work.</source>
        <translation>Die Synchronisation wurde abgebrochen. Was schon erledigt war, bleibt erhalten; die nächste Synchronisation erledigt den Rest.</translation>
    </message>
    <message>
        <source>The sync is done.</source>
        <translation>Die Synchronisation ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Empfangen: %1</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Auf beiden Seiten geändert, beide Fassungen behalten: %1</translation>
    </message>
    <message>
        <source>Deleted on one side but changed on the other, so kept: %1</source>
        <translation>Auf einer Seite gelöscht, auf der anderen geändert, daher behalten: %1</translation>
    </message>
    <message>
        <source>Left on the server: %1</source>
        <translation>Auf dem Server gelassen: %1</translation>
    </message>
    <message>
        <source>Synchronizing with the server...</source>
        <translation>Synchronisation mit dem Server...</translation>
    </message>
    <message>
        <source>Synchronizing with the server: %1 of %2</source>
        <translation>Synchronisation mit dem Server: %1 von %2</translation>
    </message>
    <message>
        <source>Cancelling: the record in hand is finished first...</source>
        <translation>Wird abgebrochen: Der laufende Eintrag wird noch fertig bearbeitet...</translation>
    </message>
    <message>
        <source>No address book on a server is set up for the records of All.</source>
        <translation>Für die Einträge von All ist kein Adressbuch auf einem Server eingerichtet.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for the records of All.</source>
        <translation>Für die Einträge von All ist keine Aufgabenliste auf einem Server eingerichtet.</translation>
    </message>
    <message>
        <source>No address book on a server is set up for %1 or for All.</source>
        <translation>Für %1 oder für All ist kein Adressbuch auf einem Server eingerichtet.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for %1 or for All.</source>
        <translation>Für %1 oder für All ist keine Aufgabenliste auf einem Server eingerichtet.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Set one up in the users book: Records &gt; Server Account for a user, File &gt; Household Sync for All.</source>
        <translation><byte value="xd"/>
Richten Sie es im Benutzerverzeichnis ein: Einträge &gt; Serverkonto für einen Benutzer, Datei &gt; Haushalts-Synchronisation für All.</translation>
    </message>
    <message>
        <source>A sync is running already; try again when it is done.</source>
        <translation>Es läuft bereits eine Synchronisation; versuchen Sie es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>No password was given for &apos;%1&apos;, so %2</source>
        <translation>Für &apos;%1&apos; wurde kein Kennwort angegeben; %2</translation>
    </message>
    <message>
        <source>Invalid Password, %1</source>
        <translation>Ungültiges Kennwort; %1</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Das Kennwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The users book could not open its file.</source>
        <translation>Das Benutzerverzeichnis konnte seine Datei nicht öffnen.</translation>
    </message>
    <message>
        <source>The users book could not count its users.</source>
        <translation>Das Benutzerverzeichnis konnte seine Benutzer nicht zählen.</translation>
    </message>
    <message>
        <source>The users book could not read this user.</source>
        <translation>Das Benutzerverzeichnis konnte diesen Benutzer nicht lesen.</translation>
    </message>
    <message>
        <source>The users book could not read its users.</source>
        <translation>Das Benutzerverzeichnis konnte seine Benutzer nicht lesen.</translation>
    </message>
    <message>
        <source> has changed since this user was read, and he is no longer stored. What you typed is kept as a new user; click Finished/Save to add it.</source>
        <translation> wurde geändert, seit dieser Benutzer gelesen wurde, und er ist nicht mehr gespeichert. Ihre Eingaben bleiben als neuer Benutzer erhalten; klicken Sie auf Fertig/Speichern, um ihn hinzuzufügen.</translation>
    </message>
    <message>
        <source>the user was not saved</source>
        <translation>der Benutzer wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>the user was not updated</source>
        <translation>der Benutzer wurde nicht geändert</translation>
    </message>
    <message>
        <source>the server account was not changed</source>
        <translation>das Serverkonto wurde nicht geändert</translation>
    </message>
    <message>
        <source>View the user whose server account it is first.</source>
        <translation>Zeigen Sie zuerst den Benutzer an, dem das Serverkonto gehört.</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>Serverkonto</translation>
    </message>
    <message>
        <source>The server account was not changed.</source>
        <translation>Das Serverkonto wurde nicht geändert.</translation>
    </message>
    <message>
        <source>the user was not deleted</source>
        <translation>der Benutzer wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>, so this computer&apos;s changed version stays in its place</source>
        <translation>, daher bleibt die geänderte Fassung dieses Computers an ihrem Platz</translation>
    </message>
</context>
<context>
    <name>ves::MainWindow</name>
    <message>
        <source>Quitting Vesmarin! Are You Sure You Want to Quit?</source>
        <translation>Vesmarin wird beendet! Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
