<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressWindow</name>
    <message>
        <source>Addresses/Phone Records</source>
        <translation>Adresses/Fiches téléphoniques</translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation>Modifier Supprimer Trier   Chercher  Annuler   Enveloppe       Aide    Quitter</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Créer une fiche</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Voir les fiches d&apos;adresses</translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation>Modifier l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ville/Code postal :</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>Pays/Autre :</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Cliquez pour saisir le numéro</translation>
    </message>
    <message>
        <source>Telephone number; click to enter it</source>
        <translation>Numéro de téléphone ; cliquez pour le saisir</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Cliquez ici pour saisir le numéro</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Cliquez pour saisir le tarif</translation>
    </message>
    <message>
        <source>Call rate; click to enter it</source>
        <translation>Tarif ; cliquez pour le saisir</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation>Période de tarif</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Record shown, of how many, and whose</source>
        <translation>Fiche affichée, sur combien, et de qui</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Numéro de fiche</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>F&amp;iches</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation>&amp;Imprimer les fiches de cet utilisateur</translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation>Imprimer une enveloppe</translation>
    </message>
    <message>
        <source>&amp;Import Contacts...</source>
        <translation>I&amp;mporter des contacts...</translation>
    </message>
    <message>
        <source>&amp;Export Contacts...</source>
        <translation>&amp;Exporter les contacts...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchroniser</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Set Alarm</source>
        <translation>Régler l&apos;alarme</translation>
    </message>
    <message>
        <source>       OK   No Alarm   Help       Exit</source>
        <translation>       OK   Sans alarme   Aide    Quitter</translation>
    </message>
    <message>
        <source>The present date and time</source>
        <translation>La date et l&apos;heure actuelles</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Maintenant : </translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Heure de l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation>Date de l&apos;alarme</translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation>Aujourd&apos;hui/prochaine fois</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation>Autre (préciser ci-dessous)</translation>
    </message>
</context>
<context>
    <name>DialerWindow</name>
    <message>
        <source>Phone Dialer</source>
        <translation>Composeur téléphonique</translation>
    </message>
    <message>
        <source>Dial the number to dial</source>
        <translation>Composer le numéro à appeler</translation>
    </message>
    <message>
        <source>Hang up the modem, cancel a dial</source>
        <translation>Raccrocher le modem, annuler un appel</translation>
    </message>
    <message>
        <source>Start the call timer</source>
        <translation>Démarrer le chronomètre d&apos;appel</translation>
    </message>
    <message>
        <source>Stop the call timer</source>
        <translation>Arrêter le chronomètre d&apos;appel</translation>
    </message>
    <message>
        <source>Sort the phone records</source>
        <translation>Trier les fiches téléphoniques</translation>
    </message>
    <message>
        <source>Show Scribbet, the memos</source>
        <translation>Afficher Scribbet, les mémos</translation>
    </message>
    <message>
        <source>Show the address records</source>
        <translation>Afficher les fiches d&apos;adresses</translation>
    </message>
    <message>
        <source>Show the phone log</source>
        <translation>Afficher le journal des appels</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Aide de base</translation>
    </message>
    <message>
        <source>Exit the dialer</source>
        <translation>Quitter le composeur</translation>
    </message>
    <message>
        <source>  Dial  HangUp  Start    Stop      Sort       Scribbet      Addresses     PhoneLog    Help       Exit</source>
        <translation> Composer Raccr. Démarrer Arrêter   Trier     Scribbet      Adresses     Journal     Aide     Quitter</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation>Adresses/Numéros de téléphone</translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation>Fiches téléphoniques</translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation> Préfixe (indicatif) Numéro</translation>
    </message>
    <message>
        <source>           Name</source>
        <translation>           Nom</translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation>Numéro à composer :</translation>
    </message>
    <message>
        <source>Number to Dial</source>
        <translation>Numéro à composer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation>Durée de l&apos;appel :</translation>
    </message>
    <message>
        <source>Call duration</source>
        <translation>Durée de l&apos;appel</translation>
    </message>
    <message>
        <source>  0:00:00</source>
        <translation>  0:00:00</translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation>Coût de l&apos;appel :</translation>
    </message>
    <message>
        <source>Call expense</source>
        <translation>Coût de l&apos;appel</translation>
    </message>
    <message>
        <source>  0.00</source>
        <translation>  0.00</translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation>Période de tarif</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <source> $</source>
        <translation> $</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Cliquez pour saisir le tarif</translation>
    </message>
    <message>
        <source>Call rate in dollars per minute or hour; click to enter it</source>
        <translation>Tarif en dollars par minute ou par heure ; cliquez pour le saisir</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation>Numérotation vocale/impulsions</translation>
    </message>
    <message>
        <source>&amp;How to Dial</source>
        <translation>&amp;Mode de numérotation</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Opérations</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
        <translation>&amp;Imprimer les fiches téléphoniques de cet utilisateur</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy from Grid</source>
        <translation>&amp;Copier depuis la grille</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>C&amp;oller le numéro</translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation>&amp;Trier les noms</translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation>&amp;Ajouter/modifier adresses et numéros</translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation>Changer le &amp;port série</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Fréquences vocales</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Impulsions</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Phone Program</source>
        <translation>Programme de téléphonie</translation>
    </message>
    <message>
        <source>Dialing &amp;Rules...</source>
        <translation>&amp;Règles de numérotation...</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation>Annuler l&apos;appel/Raccrocher</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
        <translation>Voir le &amp;journal des appels</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
    </message>
</context>
<context>
    <name>DialingRulesDialog</name>
    <message>
        <source>Dialing Rules</source>
        <translation>Règles de numérotation</translation>
    </message>
    <message>
        <source>These rules change only what is dialed, never the numbers in your records or the phone log. Leave a box empty to use no rule.</source>
        <translation>Ces règles ne changent que ce qui est composé, jamais les numéros de vos fiches ni du journal des appels. Laissez une case vide pour n&apos;appliquer aucune règle.</translation>
    </message>
    <message>
        <source>&amp;Outside line prefix:</source>
        <translation>Préfixe de ligne &amp;extérieure :</translation>
    </message>
    <message>
        <source>for example 9,</source>
        <translation>par exemple 9,</translation>
    </message>
    <message>
        <source>Dialed before every number to reach an outside line. A comma makes the modem pause.</source>
        <translation>Composé avant chaque numéro pour obtenir une ligne extérieure. Une virgule fait marquer une pause au modem.</translation>
    </message>
    <message>
        <source>Your own &amp;area code:</source>
        <translation>Votre indicatif &amp;régional :</translation>
    </message>
    <message>
        <source>for example 555</source>
        <translation>par exemple 555</translation>
    </message>
    <message>
        <source>A number written with this area code in parentheses, such as (555) 123-4567, is dialed without it.</source>
        <translation>Un numéro écrit avec cet indicatif entre parenthèses, par exemple (555) 123-4567, est composé sans lui.</translation>
    </message>
    <message>
        <source>&amp;International access prefix:</source>
        <translation>Préfixe &amp;international :</translation>
    </message>
    <message>
        <source>for example 011 or 00</source>
        <translation>par exemple 011 ou 00</translation>
    </message>
    <message>
        <source>The digits that begin an international number where you live. A phone program receives such a number with &quot;+&quot; in their place.</source>
        <translation>Les chiffres par lesquels commence un numéro international là où vous habitez. Un programme de téléphonie reçoit un tel numéro avec « + » à leur place.</translation>
    </message>
    <message>
        <source>Your countr&amp;y code:</source>
        <translation>Votre indicatif de &amp;pays :</translation>
    </message>
    <message>
        <source>for example 1 or 44</source>
        <translation>par exemple 1 ou 44</translation>
    </message>
    <message>
        <source>The country of your own phone line. A phone program receives a number written with its area code in parentheses as a number of this country, and any other number as dialed from your line. Empty: 1.</source>
        <translation>Le pays de votre propre ligne. Un programme de téléphonie reçoit un numéro écrit avec son indicatif régional entre parenthèses comme un numéro de ce pays, et tout autre numéro tel qu&apos;il serait composé depuis votre ligne. Vide : 1.</translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>Print Envelope</source>
        <translation>Imprimer une enveloppe</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Type d&apos;enveloppe</translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation>Professionnelle/grande  (9-12)</translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation>Personnelle/petite (moins de 9)</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Return name</source>
        <translation>Nom de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Return city/state/zip</source>
        <translation>Ville/code postal de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Return country/other</source>
        <translation>Pays/autre de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation>Adresse du destinataire</translation>
    </message>
    <message>
        <source>Mailing name</source>
        <translation>Nom du destinataire</translation>
    </message>
    <message>
        <source>Mailing address</source>
        <translation>Adresse du destinataire</translation>
    </message>
    <message>
        <source>Mailing city/state/zip</source>
        <translation>Ville/code postal du destinataire</translation>
    </message>
    <message>
        <source>Mailing country/other</source>
        <translation>Pays/autre du destinataire</translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation>Quantité</translation>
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
        <translation>Nombre d&apos;enveloppes à imprimer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Cliquez sur le bouton voulu pour ouvrir l&apos;application souhaitée</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Composeur téléphonique</translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation>&amp;Composeur téléphonique</translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation>Adresses / Fiches téléphoniques</translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation>    A&amp;dresses / Fiches téléphoniques</translation>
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
        <translation>Journal des appels</translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation>&amp;Journal des appels</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>&amp;Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation>&amp;Sauvegarder tous les fichiers de données</translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation>&amp;Restaurer les fichiers sauvegardés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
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
        <translation>    Modifier Supprimer  Imprimer  Chercher   Alarme     Aide   Quitter</translation>
    </message>
    <message>
        <source>Update the memo on show</source>
        <translation>Modifier le mémo affiché</translation>
    </message>
    <message>
        <source>Delete the memo on show</source>
        <translation>Supprimer le mémo affiché</translation>
    </message>
    <message>
        <source>Print the memo</source>
        <translation>Imprimer le mémo</translation>
    </message>
    <message>
        <source>Find a text in the memos</source>
        <translation>Chercher un texte dans les mémos</translation>
    </message>
    <message>
        <source>Set the memo&apos;s alarm</source>
        <translation>Régler l&apos;alarme du mémo</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Aide de base</translation>
    </message>
    <message>
        <source>Exit Scribbet</source>
        <translation>Quitter Scribbet</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Créer un mémo</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Voir les mémos</translation>
    </message>
    <message>
        <source>Memo to:</source>
        <translation>Mémo pour :</translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation>De/Objet :</translation>
    </message>
    <message>
        <source>When the memo was begun</source>
        <translation>Quand le mémo a été commencé</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Heure et date du mémo</translation>
    </message>
    <message>
        <source>Memo text</source>
        <translation>Texte du mémo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Nouveau mémo</translation>
    </message>
    <message>
        <source>Alarm of the memo</source>
        <translation>Alarme du mémo</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Alarme non réglée</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation>&amp;Édition  </translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation>&amp;Mémos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation>&amp;Imprimer ce mémo (texte seul)</translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation>Imprimer ce mémo (&amp;graphique)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation>Co&amp;uper du mémo</translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation>&amp;Copier le mémo</translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation>C&amp;oller dans le mémo</translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation>&amp;Créer/terminer un nouveau mémo</translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation>&amp;Supprimer le mémo</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
        <translation>&amp;Voir les mémos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchroniser</translation>
    </message>
</context>
<context>
    <name>PhoneLogWindow</name>
    <message>
        <source>Phone Log</source>
        <translation>Journal des appels</translation>
    </message>
    <message>
        <source>Delete    Print</source>
        <translation>Suppr.   Imprimer</translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation>Journal de :</translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation>  Aide    Quitter</translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation>Appels enregistrés</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
        <translation>&amp;Imprimer le journal des appels de cet utilisateur</translation>
    </message>
    <message>
        <source>&amp;Export Calls...</source>
        <translation>&amp;Exporter les appels...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
    </message>
</context>
<context>
    <name>UsersBookWindow</name>
    <message>
        <source>Users Information Book</source>
        <translation>Carnet des utilisateurs</translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation>Modifier Supprimer Trier   Chercher  Annuler Mot de passe     Aide  Quitter</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Créer un utilisateur</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Voir les fiches des utilisateurs</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ville/Code postal :</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>Pays/Autre :</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Numéro de téléphone :</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Cliquez pour saisir le numéro</translation>
    </message>
    <message>
        <source>The user&apos;s phone number; click to enter it</source>
        <translation>Le numéro de l&apos;utilisateur ; cliquez pour le saisir</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Cliquez ici pour saisir le numéro</translation>
    </message>
    <message>
        <source>Which user is shown, or what the book is doing</source>
        <translation>Quel utilisateur est affiché, ou ce que fait le carnet</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Numéro de fiche</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>F&amp;iches</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation>Imprimer les fiches des utilisateurs</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation>A&amp;nnuler les modifications de la fiche</translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation>Définir le &amp;mot de passe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Aide de &amp;base</translation>
    </message>
    <message>
        <source>Server &amp;Account...</source>
        <translation>Compte se&amp;rveur...</translation>
    </message>
    <message>
        <source>&amp;Household Sync...</source>
        <translation>Synchronisation du &amp;foyer...</translation>
    </message>
</context>
<context>
    <name>Vesmarin</name>
    <message>
        <source>No Address/Phone Records</source>
        <translation>Aucune fiche d&apos;adresse</translation>
    </message>
    <message>
        <source>Vesmarin Address Book Help</source>
        <translation>Aide du carnet d&apos;adresses Vesmarin</translation>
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
        <translation>Modifier : enregistre les modifications de la fiche affichée.<byte value="xd"/>
Supprimer : supprime la fiche d&apos;adresse actuelle.<byte value="xd"/>
Trier : classe toutes les fiches par nom &amp; si besoin par numéro.<byte value="xd"/>
Chercher : cherche un texte dans les fiches d&apos;adresses de l&apos;utilisateur.<byte value="xd"/>
Annuler : rend à une fiche son état d&apos;avant la modification.<byte value="xd"/>
Enveloppe : ouvre l&apos;impression d&apos;enveloppes.  La fiche affichée fournit les adresses.<byte value="xd"/>
Quitter : ferme le module des fiches d&apos;adresses.<byte value="xd"/>
Créer une fiche : permet d&apos;ajouter des fiches.<byte value="xd"/>
Terminé/Enregistrer : enregistre la nouvelle fiche. <byte value="xd"/>
Voir les fiches d&apos;adresses : pour parcourir les fiches enregistrées.<byte value="xd"/>
Fin de l&apos;affichage : arrête l&apos;affichage des fiches.<byte value="xd"/>
Utilisateur : fourni par le carnet des utilisateurs. Choisissez celui dont vous voulez voir ou laisser les fiches.<byte value="xd"/>
Les cases se passent d&apos;explication. Leurs informations servent aussi aux autres modules du programme (composeur téléphonique, etc.).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The address records could not be opened.</source>
        <translation>Les fiches d&apos;adresses n&apos;ont pas pu être ouvertes.</translation>
    </message>
    <message>
        <source>The address records could not be counted.</source>
        <translation>Les fiches d&apos;adresses n&apos;ont pas pu être comptées.</translation>
    </message>
    <message>
        <source>The address records could not be read.</source>
        <translation>Les fiches d&apos;adresses n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Terminé/Enregistrer</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Créer une fiche</translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation>Fin de l&apos;affichage</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Voir les fiches d&apos;adresses</translation>
    </message>
    <message>
        <source>Add Address Mode</source>
        <translation>Nouvelle adresse</translation>
    </message>
    <message>
        <source>The address record could not be read.</source>
        <translation>La fiche d&apos;adresse n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>No Records for </source>
        <translation>Aucune fiche pour </translation>
    </message>
    <message>
        <source>Record No.</source>
        <translation>Fiche n°</translation>
    </message>
    <message>
        <source>Not viewing a record or adding so delete is cancelled</source>
        <translation>Aucune fiche affichée ou en cours de création, la suppression est annulée</translation>
    </message>
    <message>
        <source>The address record was not deleted; </source>
        <translation>La fiche d&apos;adresse n&apos;a pas été supprimée ; </translation>
    </message>
    <message>
        <source> keeps all its records.</source>
        <translation> garde toutes ses fiches.</translation>
    </message>
    <message>
        <source>No Address/Phone Records yet, so no Delete!</source>
        <translation>Pas encore de fiche d&apos;adresse, donc rien à supprimer !</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this address record?</source>
        <translation>Voulez-vous vraiment supprimer cette fiche d&apos;adresse ?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>This record was entered for &apos;All&apos; users, not &apos;</source>
        <translation>Cette fiche a été saisie pour « All » (tous les utilisateurs), pas pour &apos;</translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation>&apos;. La supprimer quand même ?</translation>
    </message>
    <message>
        <source>Not Your Address/Phone Record, Delete Anyway?</source>
        <translation>Cette fiche n&apos;est pas la vôtre. La supprimer quand même ?</translation>
    </message>
    <message>
        <source>Address/Phone Record deleted</source>
        <translation>Fiche d&apos;adresse supprimée</translation>
    </message>
    <message>
        <source>Only sort while viewing records</source>
        <translation>Tri possible seulement pendant l&apos;affichage des fiches</translation>
    </message>
    <message>
        <source>The address records were not sorted; </source>
        <translation>Les fiches d&apos;adresses n&apos;ont pas été triées ; </translation>
    </message>
    <message>
        <source> keeps its order.</source>
        <translation> garde son ordre.</translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation>Tri terminé</translation>
    </message>
    <message>
        <source>Only Find while viewing records</source>
        <translation>Recherche possible seulement pendant l&apos;affichage des fiches</translation>
    </message>
    <message>
        <source>The address records could not be printed.</source>
        <translation>Les fiches d&apos;adresses n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>The return address could not be read from the users book.</source>
        <translation>L&apos;adresse de l&apos;expéditeur n&apos;a pas pu être lue dans le carnet des utilisateurs.</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Informations insuffisantes dans la fiche actuelle, elle ne sera pas enregistrée</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>Le dernier ajout de fiche a échoué</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>La dernière modification de fiche a échoué</translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation>Ajout d&apos;une nouvelle fiche !</translation>
    </message>
    <message>
        <source>No Phone Number for the previously added record, one will now be requested</source>
        <translation>Pas de numéro pour la fiche ajoutée précédemment ; il va être demandé</translation>
    </message>
    <message>
        <source>Add Address/Phone Number Mode</source>
        <translation>Nouvelle adresse/numéro</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Address/Phone Records</source>
        <translation>Modification annulée, possible seulement pendant l&apos;affichage des fiches</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Modification réussie</translation>
    </message>
    <message>
        <source>Record updated</source>
        <translation>Fiche modifiée</translation>
    </message>
    <message>
        <source>Do you want to cancel the &apos;Add&apos;</source>
        <translation>Voulez-vous annuler l&apos;ajout</translation>
    </message>
    <message>
        <source>Undo Add?</source>
        <translation>Annuler l&apos;ajout ?</translation>
    </message>
    <message>
        <source>Any changes to the present record are now undone!</source>
        <translation>Toutes les modifications de la fiche actuelle sont annulées !</translation>
    </message>
    <message>
        <source>Undo successful</source>
        <translation>Annulation réussie</translation>
    </message>
    <message>
        <source>Can not undo, no current record!</source>
        <translation>Impossible d&apos;annuler, aucune fiche affichée !</translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation>Pas d&apos;annulation</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exporter les contacts</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>There are no address records for %1 to export.</source>
        <translation>Il n&apos;y a aucune fiche d&apos;adresse de %1 à exporter.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2<byte value="xd"/>
Nothing was exported.</source>
        <translation>%1 n&apos;a pas pu être écrit : %2<byte value="xd"/>
Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Exported for %1 to %2: %3</source>
        <translation>Exporté pour %1 vers %2 : %3</translation>
    </message>
    <message>
        <source>Print Envelope Help</source>
        <translation>Aide de l&apos;impression d&apos;enveloppes</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Impression de </translation>
    </message>
    <message>
        <source>Make sure envelopes are inserted in printer and then push </source>
        <translation>Insérez les enveloppes dans l&apos;imprimante puis cliquez sur </translation>
    </message>
    <message>
        <source>&apos;OK&apos; or push &apos;Cancel&apos; to quit.</source>
        <translation>« OK », ou sur « Annuler » pour abandonner.</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>Imprimer ?</translation>
    </message>
    <message>
        <source>The envelopes could not be printed.</source>
        <translation>Les enveloppes n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>Displayed is Address Record Number </source>
        <translation>Fiche d&apos;adresse affichée numéro </translation>
    </message>
    <message>
        <source>Would you like to find the next address containing this Text?</source>
        <translation>Voulez-vous chercher l&apos;adresse suivante contenant ce texte ?</translation>
    </message>
    <message>
        <source>Address found,  Find next?</source>
        <translation>Adresse trouvée. Chercher la suivante ?</translation>
    </message>
    <message>
        <source>No further addresses found containing the Text &apos;</source>
        <translation>Aucune autre adresse trouvée contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Further Addresses Found.</source>
        <translation>Aucune autre adresse trouvée.</translation>
    </message>
    <message>
        <source>No addresses found containing the Text &apos;</source>
        <translation>Aucune adresse trouvée contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Address Records Found.</source>
        <translation>Aucune fiche d&apos;adresse trouvée.</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>, Phone Dialer</source>
        <translation>, Composeur téléphonique</translation>
    </message>
    <message>
        <source>Timer Started</source>
        <translation>Chronomètre démarré</translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation>Le chronomètre est démarré</translation>
    </message>
    <message>
        <source>Would like like to reset the Call Duration &amp; Expense back to 0?</source>
        <translation>Voulez-vous remettre la durée &amp; le coût de l&apos;appel à 0 ?</translation>
    </message>
    <message>
        <source>Reset values</source>
        <translation>Remise à zéro</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Phone Dialer Help</source>
        <translation>Aide du composeur téléphonique</translation>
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
        <translation>La grande grille affiche tous les noms et numéros enregistrés. Cliquez sur une fiche pour la choisir. La fiche actuelle est assombrie.<byte value="xd"/>
Composer : choisissez un numéro dans la grille ou saisissez-le dans la case « Numéro à composer », cliquez sur « Composer » et décrochez votre téléphone.<byte value="xd"/>
Raccrocher : annule la numérotation en raccrochant le modem. Seul le modem raccroche, pas votre téléphone. Ce n&apos;est utile que pour annuler « Composer ».<byte value="xd"/>
Démarrer : démarre ou redémarre le chronomètre et le calcul du coût. Ils démarrent d&apos;eux-mêmes à la numérotation.<byte value="xd"/>
Arrêter : arrête le chronomètre et le calcul du coût.<byte value="xd"/>
Trier : classe toutes les fiches par nom &amp; si besoin par numéro.<byte value="xd"/>
Les cases du bas peuvent être remplies librement, ou reprennent la fiche choisie dans la grille.<byte value="xd"/>
Ces cases servent au journal des appels.</translation>
    </message>
    <message>
        <source>The phone records could not be read.</source>
        <translation>Les fiches téléphoniques n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The call was not written to the phone log.</source>
        <translation>L&apos;appel n&apos;a pas été inscrit au journal des appels.</translation>
    </message>
    <message>
        <source>The phone records were not sorted; </source>
        <translation>Les fiches téléphoniques n&apos;ont pas été triées ; </translation>
    </message>
    <message>
        <source>Sort Successful</source>
        <translation>Tri réussi</translation>
    </message>
    <message>
        <source>The phone records could not be printed.</source>
        <translation>Les fiches téléphoniques n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>COMM Port is not available. Change the Communications Port to another port.</source>
        <translation>Le port série n&apos;est pas disponible. Choisissez un autre port.</translation>
    </message>
    <message>
        <source>Please pick up the phone and Click OK</source>
        <translation>Décrochez le téléphone puis cliquez sur OK</translation>
    </message>
    <message>
        <source>Dialing: </source>
        <translation>Numérotation : </translation>
    </message>
    <message>
        <source>Set Comm Port</source>
        <translation>Choisir le port série</translation>
    </message>
    <message>
        <source>Comm Port Setting Updated</source>
        <translation>Réglage du port série modifié</translation>
    </message>
    <message>
        <source>Port Updated</source>
        <translation>Port modifié</translation>
    </message>
    <message>
        <source>Invalid number Port not changed</source>
        <translation>Numéro non valable, port inchangé</translation>
    </message>
    <message>
        <source>Bad Port Number</source>
        <translation>Mauvais numéro de port</translation>
    </message>
    <message>
        <source>The present communication port is </source>
        <translation>Le port série actuel est </translation>
    </message>
    <message>
        <source>   Enter the new/correct port number to which your modem is </source>
        <translation>   Saisissez le nouveau numéro de port (correct) auquel votre modem est </translation>
    </message>
    <message>
        <source>attached (an integer, usually from 1 to 4).</source>
        <translation>branché (un nombre entier, en général de 1 à 4).</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>par fréquences vocales</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>par impulsions</translation>
    </message>
    <message>
        <source>This program is already set for %1 Dialing!</source>
        <translation>Le programme est déjà réglé sur la numérotation %1 !</translation>
    </message>
    <message>
        <source>Do you wish to set your Modem for %1 Dialing?</source>
        <translation>Voulez-vous régler votre modem sur la numérotation %1 ?</translation>
    </message>
    <message>
        <source>No number selected or entered in the &apos;Number to Dial&apos; box</source>
        <translation>Aucun numéro choisi ou saisi dans la case « Numéro à composer »</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>Pas de numéro !</translation>
    </message>
    <message>
        <source>No phone number, try again!</source>
        <translation>Pas de numéro de téléphone, réessayez !</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Numéro de téléphone non valable, réessayez !</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Journal des appels</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>The phone log could not be read.</source>
        <translation>Le journal des appels n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Phone Log Help</source>
        <translation>Aide du journal des appels</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The call was not deleted; </source>
        <translation>L&apos;appel n&apos;a pas été supprimé ; </translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>Pas encore de fiche</translation>
    </message>
    <message>
        <source>No records!</source>
        <translation>Aucune fiche !</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected record?</source>
        <translation>Voulez-vous vraiment supprimer la fiche choisie ?</translation>
    </message>
    <message>
        <source>No record selected</source>
        <translation>Aucune fiche choisie</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>Aucune fiche !</translation>
    </message>
    <message>
        <source>The phone log was not printed.</source>
        <translation>Le journal des appels n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>No Phone Program</source>
        <translation>Aucun programme de téléphonie</translation>
    </message>
    <message>
        <source>Invalid time setting, try again!</source>
        <translation>Heure non valable, réessayez !</translation>
    </message>
    <message>
        <source>Invalid date setting, try again!</source>
        <translation>Date non valable, réessayez !</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>Heure non valable !</translation>
    </message>
    <message>
        <source>Alarm not set yet!</source>
        <translation>Alarme pas encore réglée !</translation>
    </message>
    <message>
        <source>Set Alarm Help</source>
        <translation>Aide du réglage de l&apos;alarme</translation>
    </message>
    <message>
        <source>No Alarm</source>
        <translation>Sans alarme</translation>
    </message>
    <message>
        <source>There is an Alarm Memo for </source>
        <translation>Il y a un mémo d&apos;alarme pour </translation>
    </message>
    <message>
        <source>The Alarm Memo for </source>
        <translation>Le mémo d&apos;alarme pour </translation>
    </message>
    <message>
        <source> can not be shown because of an incorrect password!<byte value="xd"/>
  Switching back to Memo Input Mode.</source>
        <translation> ne peut pas être affiché : mot de passe incorrect !<byte value="xd"/>
  Retour à la saisie des mémos.</translation>
    </message>
    <message>
        <source>There is an invalid alarm in memo number </source>
        <translation>Il y a une alarme non valable dans le mémo numéro </translation>
    </message>
    <message>
        <source> fix as soon as possible!</source>
        <translation>, à corriger dès que possible !</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Alarme : </translation>
    </message>
    <message>
        <source>Memo to: </source>
        <translation>Mémo pour : </translation>
    </message>
    <message>
        <source>Memo From/About: </source>
        <translation>Mémo de/objet : </translation>
    </message>
    <message>
        <source>Displayed is Memo number </source>
        <translation>Mémo affiché numéro </translation>
    </message>
    <message>
        <source>Would you like to find the next memo containing this Text?</source>
        <translation>Voulez-vous chercher le mémo suivant contenant ce texte ?</translation>
    </message>
    <message>
        <source>Memo found,  Find next?</source>
        <translation>Mémo trouvé. Chercher le suivant ?</translation>
    </message>
    <message>
        <source>No further memos found containing the Text &apos;</source>
        <translation>Aucun autre mémo trouvé contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Further Memos Found.</source>
        <translation>Aucun autre mémo trouvé.</translation>
    </message>
    <message>
        <source>No records found containing the Text &apos;</source>
        <translation>Aucune fiche trouvée contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation>Aucune fiche trouvée.</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Créer un mémo</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Voir les mémos</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Nouveau mémo</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Heure et date du mémo</translation>
    </message>
    <message>
        <source>Click &apos;Make New Memo&apos; to leave a memo.<byte value="xd"/>
Click &apos;View Memos&apos; to view existing memos.</source>
        <translation>Cliquez sur « Créer un mémo » pour laisser un mémo.<byte value="xd"/>
Cliquez sur « Voir les mémos » pour voir les mémos existants.</translation>
    </message>
    <message>
        <source>Scribbet Help</source>
        <translation>Aide de Scribbet</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Do you wish to quit Scribbet</source>
        <translation>Voulez-vous quitter Scribbet</translation>
    </message>
    <message>
        <source>Quitting Scribbet</source>
        <translation>Fermeture de Scribbet</translation>
    </message>
    <message>
        <source>New Memo is being added, do you wish to save it?</source>
        <translation>Un nouveau mémo est en cours d&apos;ajout. Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Adding Memo?</source>
        <translation>Ajout du mémo ?</translation>
    </message>
    <message>
        <source>Alarm memo for </source>
        <translation>Mémo d&apos;alarme pour </translation>
    </message>
    <message>
        <source>The memos&apos; alarms could not be read.</source>
        <translation>Les alarmes des mémos n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Insufficient information in the present Memo, it will not be saved</source>
        <translation>Informations insuffisantes dans le mémo actuel, il ne sera pas enregistré</translation>
    </message>
    <message>
        <source>Adding New Memo Number </source>
        <translation>Ajout du nouveau mémo numéro </translation>
    </message>
    <message>
        <source>Click &apos;Alarm&apos; to set an alarm for this Memo</source>
        <translation>Cliquez sur « Alarme » pour régler une alarme pour ce mémo</translation>
    </message>
    <message>
        <source> New Memos!</source>
        <translation> nouveaux mémos !</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Memos</source>
        <translation>Modification annulée, possible seulement pendant l&apos;affichage des mémos</translation>
    </message>
    <message>
        <source>Memo updated!</source>
        <translation>Mémo modifié !</translation>
    </message>
    <message>
        <source>Update Successful</source>
        <translation>Modification réussie</translation>
    </message>
    <message>
        <source>The memos could not be opened.</source>
        <translation>Les mémos n&apos;ont pas pu être ouverts.</translation>
    </message>
    <message>
        <source>The memo could not be read.</source>
        <translation>Le mémo n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No Memos to this user!</source>
        <translation>Aucun mémo pour cet utilisateur !</translation>
    </message>
    <message>
        <source>Message Time And Date</source>
        <translation>Heure et date du message</translation>
    </message>
    <message>
        <source>No Memos Yet</source>
        <translation>Pas encore de mémo</translation>
    </message>
    <message>
        <source>Memo No.</source>
        <translation>Mémo n°</translation>
    </message>
    <message>
        <source> (To All)</source>
        <translation> (à tous)</translation>
    </message>
    <message>
        <source>Can&apos;t delete unless Viewing Memos</source>
        <translation>Suppression possible seulement pendant l&apos;affichage des mémos</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this memo?</source>
        <translation>Voulez-vous vraiment supprimer ce mémo ?</translation>
    </message>
    <message>
        <source>The memo was not deleted; </source>
        <translation>Le mémo n&apos;a pas été supprimé ; </translation>
    </message>
    <message>
        <source> keeps all its memos.</source>
        <translation> garde tous ses mémos.</translation>
    </message>
    <message>
        <source>No Memos yet, so no Delete!</source>
        <translation>Pas encore de mémo, donc rien à supprimer !</translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation>Aucun mémo</translation>
    </message>
    <message>
        <source>This memo was left to &apos;All&apos; users, not &apos;</source>
        <translation>Ce mémo a été laissé à « All » (tous les utilisateurs), pas à &apos;</translation>
    </message>
    <message>
        <source>Not Your Memo, Delete Anyway?</source>
        <translation>Ce mémo n&apos;est pas le vôtre. Le supprimer quand même ?</translation>
    </message>
    <message>
        <source>Can only &apos;Find&apos; while Viewing Memos</source>
        <translation>Recherche possible seulement pendant l&apos;affichage des mémos</translation>
    </message>
    <message>
        <source>How many copies do you want to print?</source>
        <translation>Combien d&apos;exemplaires voulez-vous imprimer ?</translation>
    </message>
    <message>
        <source>The memo was not printed.</source>
        <translation>Le mémo n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>No default printer is set up. Set up a printer and try again.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée. Configurez une imprimante et réessayez.</translation>
    </message>
    <message>
        <source>The printer could not start printing (%1).</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer l&apos;impression (%1).</translation>
    </message>
    <message>
        <source>The printer could not finish printing.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer l&apos;impression.</translation>
    </message>
    <message>
        <source>Backup Cancelled</source>
        <translation>Sauvegarde annulée</translation>
    </message>
    <message>
        <source>One or more of the files do not exist, so backup cancelled</source>
        <translation>Un ou plusieurs fichiers n&apos;existent pas, la sauvegarde est annulée</translation>
    </message>
    <message>
        <source>File backup cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Sauvegarde annulée car un ou plusieurs fichiers de données sont utilisés.  Fermez tous les modules de Vesmarin puis réessayez.</translation>
    </message>
    <message>
        <source>File backup cancelled because </source>
        <translation>Sauvegarde annulée car </translation>
    </message>
    <message>
        <source>BackUp Successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>BackUp Complete</source>
        <translation>Sauvegarde terminée</translation>
    </message>
    <message>
        <source>Restore Cancelled</source>
        <translation>Restauration annulée</translation>
    </message>
    <message>
        <source>Not All of the Backup files exist, so restore cancelled</source>
        <translation>Tous les fichiers de sauvegarde n&apos;existent pas, la restauration est annulée</translation>
    </message>
    <message>
        <source>File restore cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Restauration annulée car un ou plusieurs fichiers de données sont utilisés.  Fermez tous les modules de Vesmarin puis réessayez.</translation>
    </message>
    <message>
        <source>File restore cancelled because </source>
        <translation>Restauration annulée car </translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Restauration réussie</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Restauration terminée</translation>
    </message>
    <message>
        <source> could not be copied to </source>
        <translation> n&apos;a pas pu être copié vers </translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation>Saisir un nouveau numéro</translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation>Saisir le tarif</translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation>Tarif non valable, réessayez !</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation>Saisir le tarif en $ / heure</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation>Saisir le tarif en $ / minute</translation>
    </message>
    <message>
        <source> holds more records than the program can use; only the first %1 are shown, and the file is not rewritten.</source>
        <translation> contient plus de fiches que le programme ne peut en utiliser ; seules les %1 premières sont affichées et le fichier n&apos;est pas réécrit.</translation>
    </message>
    <message>
        <source>About the Vesmarin Program</source>
        <translation>À propos du programme Vesmarin</translation>
    </message>
    <message>
        <source>Vesmarin v%1<byte value="xd"/>
This program is an easy to use phone dialer, address and note database.</source>
        <translation>Vesmarin v%1<byte value="xd"/>
Ce programme est un composeur téléphonique facile à utiliser, avec une base d&apos;adresses et de notes.</translation>
    </message>
    <message>
        <source>Vesmarin Main Form Help</source>
        <translation>Aide de la fenêtre principale de Vesmarin</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe non valable</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Input Password for &apos;</source>
        <translation>Mot de passe de &apos;</translation>
    </message>
    <message>
        <source>Not viewing or adding a user, so no user for which to set password!</source>
        <translation>Aucun utilisateur affiché ou en cours d&apos;ajout : pas d&apos;utilisateur à qui donner un mot de passe !</translation>
    </message>
    <message>
        <source>Password Cancelled</source>
        <translation>Mot de passe annulé</translation>
    </message>
    <message>
        <source>Verification Failed, Password not set!</source>
        <translation>Vérification échouée, mot de passe non défini !</translation>
    </message>
    <message>
        <source>Enter Existing Password</source>
        <translation>Saisir le mot de passe actuel</translation>
    </message>
    <message>
        <source>Incorrect Password, Access Denied</source>
        <translation>Mot de passe incorrect, accès refusé</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Verification Failed, Password not changed!</source>
        <translation>Vérification échouée, mot de passe inchangé !</translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>ReEnter Password to Verify</source>
        <translation>Saisir à nouveau le mot de passe pour vérifier</translation>
    </message>
    <message>
        <source>Displayed is User Record Number </source>
        <translation>Fiche d&apos;utilisateur affichée numéro </translation>
    </message>
    <message>
        <source>Would you like to find the next user containing this Text?</source>
        <translation>Voulez-vous chercher l&apos;utilisateur suivant contenant ce texte ?</translation>
    </message>
    <message>
        <source>User found,  Find next?</source>
        <translation>Utilisateur trouvé. Chercher le suivant ?</translation>
    </message>
    <message>
        <source>No further users found containing the Text &apos;</source>
        <translation>Aucun autre utilisateur trouvé contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Further Matching Users Found.</source>
        <translation>Aucun autre utilisateur correspondant trouvé.</translation>
    </message>
    <message>
        <source>No users found containing the Text &apos;</source>
        <translation>Aucun utilisateur trouvé contenant le texte &apos;</translation>
    </message>
    <message>
        <source>No Matching Users Found.</source>
        <translation>Aucun utilisateur correspondant trouvé.</translation>
    </message>
    <message>
        <source>No Users</source>
        <translation>Aucun utilisateur</translation>
    </message>
    <message>
        <source>Users Information Book Help</source>
        <translation>Aide du carnet des utilisateurs</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Créer un utilisateur</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Voir les fiches des utilisateurs</translation>
    </message>
    <message>
        <source>Add User Mode</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>No Users!</source>
        <translation>Aucun utilisateur !</translation>
    </message>
    <message>
        <source>User No.</source>
        <translation>Utilisateur n°</translation>
    </message>
    <message>
        <source> has changed since this user was read (it may have been restored). The user now stored there is shown; please check it and try again.</source>
        <translation> a changé depuis la lecture de cet utilisateur (il a peut-être été restauré). L&apos;utilisateur enregistré à présent est affiché ; vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing User Records</source>
        <translation>Modification annulée, possible seulement pendant l&apos;affichage des utilisateurs</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved/changed</source>
        <translation>Informations insuffisantes dans la fiche actuelle, elle ne sera ni enregistrée ni modifiée</translation>
    </message>
    <message>
        <source>User info in this record updated</source>
        <translation>Données de l&apos;utilisateur modifiées</translation>
    </message>
    <message>
        <source>Only available while viewing records</source>
        <translation>Possible seulement pendant l&apos;affichage des fiches</translation>
    </message>
    <message>
        <source>Not adding or viewing records, delete not possible</source>
        <translation>Aucune fiche en cours d&apos;ajout ou affichée, suppression impossible</translation>
    </message>
    <message>
        <source>The user was not deleted; </source>
        <translation>L&apos;utilisateur n&apos;a pas été supprimé ; </translation>
    </message>
    <message>
        <source> keeps all its users.</source>
        <translation> garde tous ses utilisateurs.</translation>
    </message>
    <message>
        <source>No records yet, so no Delete!</source>
        <translation>Pas encore de fiche, donc rien à supprimer !</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Aucune fiche</translation>
    </message>
    <message>
        <source>User Deleted</source>
        <translation>Utilisateur supprimé</translation>
    </message>
    <message>
        <source>Sorting only possible while viewing user records</source>
        <translation>Tri possible seulement pendant l&apos;affichage des utilisateurs</translation>
    </message>
    <message>
        <source>Sorting Cancelled</source>
        <translation>Tri annulé</translation>
    </message>
    <message>
        <source>The users were not sorted; </source>
        <translation>Les utilisateurs n&apos;ont pas été triés ; </translation>
    </message>
    <message>
        <source>Users sorted</source>
        <translation>Utilisateurs triés</translation>
    </message>
    <message>
        <source>The users could not be printed.</source>
        <translation>Les utilisateurs n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>, Cost:$</source>
        <translation>, Coût :$</translation>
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
        <translation>Adresse de l&apos;expéditeur : l&apos;adresse de retour des enveloppes. Fournie par l&apos;utilisateur affiché dans les fiches d&apos;adresses.<byte value="xd"/>
Adresse du destinataire : l&apos;adresse d&apos;envoi des enveloppes. Fournie par la fiche affichée dans les fiches d&apos;adresses.<byte value="xd"/>
Vous pouvez modifier ces informations en cliquant dans les cases et en saisissant ce que vous voulez.<byte value="xd"/>
<byte value="xd"/>
Type d&apos;enveloppe : choisissez si les enveloppes à imprimer sont professionnelles (tailles 9-12) ou personnelles (tailles inférieures à 9).<byte value="xd"/>
Quantité : utilisez les flèches pour augmenter ou diminuer le nombre d&apos;enveloppes.<byte value="xd"/>
Imprimer : imprime les enveloppes.<byte value="xd"/>
Annuler : ferme la fenêtre.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> envelope/s.<byte value="xd"/>
</source>
        <translation> enveloppe(s).<byte value="xd"/>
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
        <translation>La grande grille affiche tous les appels enregistrés de l&apos;utilisateur indiqué dans la case « Journal de : ».  La fiche actuelle est assombrie.<byte value="xd"/>
<byte value="xd"/>
Pour changer d&apos;utilisateur, choisissez-le dans la liste déroulante.<byte value="xd"/>
Supprimer : supprime l&apos;appel choisi (assombri dans la grille).<byte value="xd"/>
Imprimer : imprime le journal de l&apos;utilisateur choisi.<byte value="xd"/>
Menu Fichier : permet d&apos;imprimer un appel ou tous.<byte value="xd"/>
<byte value="xd"/>
Journal de : permet de choisir un utilisateur et son journal des appels.</translation>
    </message>
    <message>
        <source>No program on this computer handles phone links (tel:), so the number was not dialed.<byte value="xd"/>
<byte value="xd"/>
To set one up, install a phone or call application (for a mobile phone paired with this computer, a softphone, or a desk phone&apos;s program) and choose it in your desktop&apos;s settings as the default application for phone calls. Or, in a terminal:<byte value="xd"/>
xdg-mime default &lt;the program&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
To dial through a modem instead, choose Configure &gt; How to Dial &gt; Modem.</source>
        <translation>Aucun programme de cet ordinateur ne prend en charge les liens téléphoniques (tel:), le numéro n&apos;a donc pas été composé.<byte value="xd"/>
<byte value="xd"/>
Pour en mettre un en place, installez une application de téléphonie (pour un portable couplé à cet ordinateur, un softphone ou le programme d&apos;un téléphone de bureau) et choisissez-la dans les réglages de votre bureau comme application par défaut pour les appels. Ou, dans un terminal :<byte value="xd"/>
xdg-mime default &lt;le programme&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
Pour composer plutôt par un modem, choisissez Configurer &gt; Mode de numérotation &gt; Modem.</translation>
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
        <translation>Cette fenêtre sert à régler une alarme pour un mémo.<byte value="xd"/>
<byte value="xd"/>
OK : accepte l&apos;heure et la date d&apos;alarme affichées.<byte value="xd"/>
Sans alarme : supprime l&apos;alarme du mémo actuel ou n&apos;en règle aucune.<byte value="xd"/>
Quitter : ferme la fenêtre Régler l&apos;alarme,  sans rien modifier.<byte value="xd"/>
Maintenant : affiche la date &amp; l&apos;heure actuelles de l&apos;ordinateur.<byte value="xd"/>
Heure de l&apos;alarme : indique l&apos;heure de l&apos;alarme.<byte value="xd"/>
Date de l&apos;alarme : choix de la date de l&apos;alarme.<byte value="xd"/>
Aujourd&apos;hui/prochaine fois : le mémo d&apos;alarme apparaîtra la prochaine fois que l&apos;heure de l&apos;alarme arrivera.<byte value="xd"/>
Tous les jours : le mémo d&apos;alarme apparaîtra chaque jour à l&apos;heure de l&apos;alarme.<byte value="xd"/>
Autre : saisissez la date voulue dans la case du bas ; la date du jour est proposée.  Utilisez le même format.</translation>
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
        <translation>Cette fenêtre principale donne accès aux modules du programme.  Pour lancer un module (par exemple le composeur téléphonique), cliquez sur l&apos;image ou sur le bouton correspondant.<byte value="xd"/>
<byte value="xd"/>
Cette fenêtre permet aussi de sauvegarder tous les fichiers de données et, si besoin, de restaurer cette sauvegarde.  N&apos;oubliez pas que les données restaurées ne sont pas plus récentes que la dernière sauvegarde.<byte value="xd"/>
<byte value="xd"/>
Les modules sont les suivants :<byte value="xd"/>
Composeur téléphonique : compose un numéro pris dans une liste ou saisi à part, et tient un journal des appels.<byte value="xd"/>
Scribbet : un puissant système de mémos et de notes.<byte value="xd"/>
Carnet d&apos;adresses :  une base d&apos;adresses.  Elle fournit les numéros au composeur et permet d&apos;imprimer des enveloppes.<byte value="xd"/>
Journal des appels :  affiche la liste des appels composés par le composeur téléphonique.<byte value="xd"/>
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
        <translation>Ces informations fournissent les noms d&apos;utilisateurs du composeur téléphonique, de Scribbet et du carnet d&apos;adresses. Pour l&apos;impression d&apos;enveloppes, l&apos;adresse saisie ici est imprimée comme adresse de l&apos;expéditeur.<byte value="xd"/>
Modifier : enregistre les modifications d&apos;une fiche enregistrée.<byte value="xd"/>
Supprimer : supprime un utilisateur et toutes ses fiches.<byte value="xd"/>
Trier : classe tous les utilisateurs par nom &amp; si besoin par adresse.<byte value="xd"/>
Annuler : annule les modifications de la fiche actuelle.<byte value="xd"/>
Chercher : cherche un texte dans les fiches.<byte value="xd"/>
Mot de passe : permet à un utilisateur de choisir son mot de passe. Il sera ensuite demandé pour accéder à ses fiches dans les autres modules.<byte value="xd"/>
Menu Fichier, Imprimer : imprime toutes les fiches des utilisateurs.<byte value="xd"/>
<byte value="xd"/>
La barre de défilement du bas permet de parcourir les fiches.  Elle fonctionne comme un magnétophone : la flèche avant mène à la fiche suivante, etc. Les cases se passent d&apos;explication. Saisissez les informations voulues.</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>%1 does not say which character set its text is in, and it is not UTF-8.
Choose the character set in which the names below read right:</source>
        <translation>%1 n&apos;indique pas dans quel jeu de caractères est son texte, et ce n&apos;est pas de l&apos;UTF-8.
Choisissez le jeu de caractères dans lequel les noms ci-dessous se lisent correctement :</translation>
    </message>
    <message>
        <source>(no character set of this name is known)</source>
        <translation>(aucun jeu de caractères connu sous ce nom)</translation>
    </message>
    <message>
        <source>Import Contacts: Columns</source>
        <translation>Importer des contacts : colonnes</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows. Choose for each column what it holds, or Cancel.</source>
        <translation>Le programme ne comprend pas l&apos;en-tête de ce fichier : aucun de ses noms de colonnes ne lui est connu. Choisissez pour chaque colonne ce qu&apos;elle contient, ou Annuler.</translation>
    </message>
    <message>
        <source>Choose for each column what it holds. The columns the program knows are chosen already.</source>
        <translation>Choisissez pour chaque colonne ce qu&apos;elle contient. Les colonnes que le programme connaît sont déjà choisies.</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>%1 cannot be imported.<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>%1 ne peut pas être importé.<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 could not be read: %2<byte value="xd"/>
%3</source>
        <translation>%1 n&apos;a pas pu être lu : %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The import was cancelled.<byte value="xd"/>
</source>
        <translation>L&apos;importation a été annulée.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Importation des contacts...</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Composeur téléphonique</translation>
    </message>
    <message>
        <source>Incoming Alarm Memo!</source>
        <translation>Mémo d&apos;alarme !</translation>
    </message>
    <message>
        <source>Incorrect password, Click OK then enter the correct password when prompted</source>
        <translation>Mot de passe incorrect. Cliquez sur OK puis saisissez le bon mot de passe quand il vous est demandé</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Alarm memo not shown!</source>
        <translation>Mémo d&apos;alarme non affiché !</translation>
    </message>
    <message>
        <source>The Alarm Memo is displayed, Click OK when done viewing</source>
        <translation>Le mémo d&apos;alarme est affiché. Cliquez sur OK après l&apos;avoir lu</translation>
    </message>
    <message>
        <source>Alarm Memo Displayed!</source>
        <translation>Mémo d&apos;alarme affiché !</translation>
    </message>
    <message>
        <source>Invalid Alarm</source>
        <translation>Alarme non valable</translation>
    </message>
    <message>
        <source>Not Entering a Memo or Viewing Memos, thus can not attach an alarm!</source>
        <translation>Aucun mémo en cours de saisie ou affiché : impossible de régler une alarme !</translation>
    </message>
    <message>
        <source>Alarm not set!</source>
        <translation>Alarme non réglée !</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Alarme non réglée</translation>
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
        <translation>Scribbet : un puissant système de mémos et de notes. L&apos;utilisateur affiché figure dans la case « Mémo pour : ».<byte value="xd"/>
Modifier : enregistre les modifications du mémo affiché.<byte value="xd"/>
Supprimer : supprime le mémo actuel.<byte value="xd"/>
Imprimer : imprime le mémo actuel sous forme de texte.<byte value="xd"/>
Chercher : cherche un texte dans les mémos.<byte value="xd"/>
Alarme : règle une alarme pour le mémo affiché.<byte value="xd"/>
Quitter : ferme Scribbet.<byte value="xd"/>
Créer un mémo : prépare Scribbet à recevoir un nouveau mémo.<byte value="xd"/>
Terminé/Enregistrer : enregistre le nouveau mémo.<byte value="xd"/>
Voir les mémos : passe à l&apos;affichage des mémos.<byte value="xd"/>
Fin de l&apos;affichage : quitte l&apos;affichage des mémos.<byte value="xd"/>
Mémo pour : la liste déroulante propose les utilisateurs enregistrés.<byte value="xd"/>
De/Objet : informations facultatives sur le mémo. La barre de défilement du bas parcourt les mémos de l&apos;utilisateur affiché.<byte value="xd"/>
Menus :<byte value="xd"/>
Fichier : impression du mémo en texte ou en graphique complet {Imprimer ce mémo (graphique)}.<byte value="xd"/>
Édition : les commandes d&apos;édition habituelles.<byte value="xd"/>
Mémos : les commandes des mémos sous forme de menu.<byte value="xd"/>
Plus d&apos;aide dans l&apos;aide principale ou dans « Scribbet.txt ».</translation>
    </message>
    <message>
        <source>The memos could not be read.</source>
        <translation>Les mémos n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Memo Time and Date</source>
        <translation>Heure et date du mémo</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Cliquez ici pour saisir le numéro</translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation>Cliquez sur « Créer... » ou « Voir... » pour commencer</translation>
    </message>
    <message>
        <source>The users could not be read; only &quot;All&quot; is offered.</source>
        <translation>Les utilisateurs n&apos;ont pas pu être lus ; seul « All » (tous) est proposé.</translation>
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
        <translation>Cette fenêtre principale donne accès aux modules du programme. Pour lancer un module (par exemple le composeur téléphonique), cliquez sur l&apos;image ou sur le bouton correspondant.<byte value="xd"/>
<byte value="xd"/>
Cette fenêtre permet aussi, par le menu « Fichier », de sauvegarder tous les fichiers de données et, si besoin, de restaurer cette sauvegarde. N&apos;oubliez pas que les données restaurées ne sont pas plus récentes que la dernière sauvegarde.<byte value="xd"/>
<byte value="xd"/>
Les modules sont les suivants :<byte value="xd"/>
Composeur téléphonique : compose un numéro pris dans une liste ou saisi à part, et tient un journal des appels.<byte value="xd"/>
Scribbet : un puissant système de mémos et de notes.<byte value="xd"/>
Adresses/Fiches téléphoniques : une base d&apos;adresses. Elle fournit les numéros au composeur et permet d&apos;imprimer des enveloppes.<byte value="xd"/>
Journal des appels : affiche la liste des appels composés par le composeur téléphonique.<byte value="xd"/>
<byte value="xd"/>
Utilisateurs : ouvre le carnet des utilisateurs.<byte value="xd"/>
Chaque module a sa propre aide. Sous Win95/NT, un fichier d&apos;aide complet existe ; son contenu est repris dans le fichier « Vesmarin.txt » fourni avec toutes les versions.</translation>
    </message>
    <message>
        <source>There is no record %1; the file holds %2 records</source>
        <translation>Il n&apos;y a pas de fiche %1 ; le fichier contient %2 fiches</translation>
    </message>
    <message>
        <source>The file can only be read, not written</source>
        <translation>Le fichier peut seulement être lu, pas écrit</translation>
    </message>
    <message>
        <source>The file already holds %1 records, the most it can hold; nothing was written</source>
        <translation>Le fichier contient déjà %1 fiches, le maximum ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile, so nothing was written. The file has been read again; please try once more.</source>
        <translation>Un autre programme a modifié le fichier entre-temps, rien n&apos;a donc été écrit. Le fichier a été relu ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>It is not a plain file (a link, folder, pipe or device is never read or written).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un lien, un dossier, un tube ou un périphérique n&apos;est jamais lu ni écrit).</translation>
    </message>
    <message>
        <source>It holds more records than the program can use, so it is left as it is.</source>
        <translation>Il contient plus de fiches que le programme ne peut en utiliser ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Export Calls</source>
        <translation>Exporter les appels</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No calls are listed for %1, so there is nothing to export.</source>
        <translation>Aucun appel n&apos;est listé pour %1, il n&apos;y a donc rien à exporter.</translation>
    </message>
    <message>
        <source>Calls of %1.csv</source>
        <translation>Appels de %1.csv</translation>
    </message>
    <message>
        <source>The calls could not be written to %1:<byte value="xd"/>
%2</source>
        <translation>Les appels n&apos;ont pas pu être écrits dans %1 :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>The serial port %1 is already open.</source>
        <translation>Le port série %1 est déjà ouvert.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2.</source>
        <translation>Le port série %1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>Le port série n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Writing to the serial port %1 failed: %2.</source>
        <translation>L&apos;écriture sur le port série %1 a échoué : %2.</translation>
    </message>
    <message>
        <source>The serial port %1 is no longer available.</source>
        <translation>Le port série %1 n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>PhoneLog</source>
        <translation>Journal des appels</translation>
    </message>
    <message>
        <source>No backup copy was replaced; the last backup is kept whole.</source>
        <translation>Aucune copie de sauvegarde n&apos;a été remplacée ; la dernière sauvegarde reste entière.</translation>
    </message>
    <message>
        <source>No data file was replaced; all four are as they were.</source>
        <translation>Aucun fichier de données n&apos;a été remplacé ; les quatre sont restés tels quels.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>processus %1 sur %2</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>utilisateur %1</translation>
    </message>
    <message>
        <source>The lock file of this folder belongs to another user (%1):<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Vesmarin may be running here for that user. If it is not, that user or the computer&apos;s administrator can delete the file; or start Vesmarin in another folder.</source>
        <translation>Le fichier de verrou de ce dossier appartient à un autre utilisateur (%1) :<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Vesmarin tourne peut-être ici pour cet utilisateur. Sinon, cet utilisateur ou l&apos;administrateur de l&apos;ordinateur peut supprimer le fichier ; ou lancez Vesmarin dans un autre dossier.</translation>
    </message>
    <message>
        <source>The lock file of this folder is %1, not a plain file:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Remove or rename it, then start Vesmarin again; or start Vesmarin in another folder.</source>
        <translation>Le fichier de verrou de ce dossier est %1, pas un fichier ordinaire :<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Supprimez-le ou renommez-le, puis relancez Vesmarin ; ou lancez Vesmarin dans un autre dossier.</translation>
    </message>
    <message>
        <source>a running program</source>
        <translation>un programme en cours</translation>
    </message>
    <message>
        <source>Vesmarin is already running in this folder, but it does not answer:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Its lock file %2 is held by %3. Close that copy, or start Vesmarin in another folder.</source>
        <translation>Vesmarin tourne déjà dans ce dossier, mais ne répond pas :<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Son fichier de verrou %2 est tenu par %3. Fermez cette copie, ou lancez Vesmarin dans un autre dossier.</translation>
    </message>
    <message>
        <source> For </source>
        <translation> pour </translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;All files (*)</source>
        <translation>Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Name the file with .vcf for vCard or .csv for CSV.<byte value="xd"/>
Nothing was exported.</source>
        <translation>Nommez le fichier avec .vcf pour vCard ou .csv pour CSV.<byte value="xd"/>
Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>It is not a plain file (a folder, pipe or device is never read).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique n&apos;est jamais lu).</translation>
    </message>
    <message>
        <source>It is too large to be a contacts file.</source>
        <translation>Il est trop gros pour être un fichier de contacts.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City/State/Zip</source>
        <translation>Ville/Code postal</translation>
    </message>
    <message>
        <source>Country/Other</source>
        <translation>Pays/Autre</translation>
    </message>
    <message>
        <source>the phone number is longer than the %1 characters of the %2 field</source>
        <translation>le numéro de téléphone dépasse les %1 caractères du champ %2</translation>
    </message>
    <message>
        <source>the address line is longer than the %1 characters of the %2 field</source>
        <translation>la ligne d&apos;adresse dépasse les %1 caractères du champ %2</translation>
    </message>
    <message>
        <source>the city, state and postal code is longer than the %1 characters of the %2 field</source>
        <translation>la ville, la région et le code postal dépassent les %1 caractères du champ %2</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contact %1</translation>
    </message>
    <message>
        <source>no name and no street</source>
        <translation>ni nom ni rue</translation>
    </message>
    <message>
        <source>no phone number</source>
        <translation>aucun numéro de téléphone</translation>
    </message>
    <message>
        <source>no phone number that can be dialed</source>
        <translation>aucun numéro de téléphone qui puisse être composé</translation>
    </message>
    <message>
        <source>%1 already has this name and number</source>
        <translation>%1 a déjà ce nom et ce numéro</translation>
    </message>
    <message>
        <source>Imported for %1: %2</source>
        <translation>Importé pour %1 : %2</translation>
    </message>
    <message>
        <source>Shortened to fit their fields: %1</source>
        <translation>Raccourcis pour tenir dans leurs champs : %1</translation>
    </message>
    <message>
        <source>Written more compactly to fit their fields: %1</source>
        <translation>Écrits plus court pour tenir dans leurs champs : %1</translation>
    </message>
    <message>
        <source>Names written in Latin letters: %1</source>
        <translation>Noms écrits en lettres latines : %1</translation>
    </message>
    <message>
        <source>Characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>Caractères remplacés par la lettre simple la plus proche ou « ? » : %1</translation>
    </message>
    <message>
        <source>Not imported, as Phone.dat holds at most %1 records: %2</source>
        <translation>Non importés, car Phone.dat contient au plus %1 fiches : %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorés : %1</translation>
    </message>
    <message>
        <source>    and %1 more</source>
        <translation>    et %1 de plus</translation>
    </message>
    <message>
        <source>The file is not a CSV file: it holds bytes that are not text.</source>
        <translation>Le fichier n&apos;est pas un fichier CSV : il contient des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The file is not a contacts file this program can read: line %1 has more than %2 columns.</source>
        <translation>Le fichier n&apos;est pas un fichier de contacts que ce programme sait lire : la ligne %1 a plus de %2 colonnes.</translation>
    </message>
    <message>
        <source>The file is not a valid CSV file: the quoted field that begins on line %1 is never closed.</source>
        <translation>Le fichier n&apos;est pas un fichier CSV valable : le champ entre guillemets qui commence à la ligne %1 n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no contacts.</source>
        <translation>Le fichier est vide : il ne contient aucun contact.</translation>
    </message>
    <message>
        <source>The file has no header row: its first line must name the columns, such as Name, Phone, Address, City, State, Postal Code and Country.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête : sa première ligne doit nommer les colonnes, par exemple Name, Phone, Address, City, State, Postal Code et Country.</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows.</source>
        <translation>Le programme ne comprend pas l&apos;en-tête de ce fichier : aucun de ses noms de colonnes ne lui est connu.</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(non importé)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Téléphone travail</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Street, second line</source>
        <translation>Rue, deuxième ligne</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State or region</source>
        <translation>État ou région</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it holds bytes that are not text.</source>
        <translation>Le fichier n&apos;est pas un fichier vCard : il contient des octets qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>Le fichier n&apos;est pas un fichier vCard : il ne commence pas par BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>The file is not a valid vCard file: %1 stands outside a card.</source>
        <translation>Le fichier n&apos;est pas un fichier vCard valable : %1 se trouve hors d&apos;une carte.</translation>
    </message>
    <message>
        <source>The file is not a complete vCard file: the card that begins on %1 has no END:VCARD.</source>
        <translation>Le fichier n&apos;est pas un fichier vCard complet : la carte qui commence à %1 n&apos;a pas de END:VCARD.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Cost($)</source>
        <translation>Coût($)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Dialing Rules</source>
        <translation>Règles de numérotation</translation>
    </message>
    <message>
        <source>The outside line prefix may hold only digits, &quot;*&quot;, &quot;#&quot;, &quot;,&quot; (a pause) and blanks.</source>
        <translation>Le préfixe de ligne extérieure ne peut contenir que des chiffres, « * », « # », « , » (une pause) et des espaces.</translation>
    </message>
    <message>
        <source>The area code may hold only digits.</source>
        <translation>L&apos;indicatif ne peut contenir que des chiffres.</translation>
    </message>
    <message>
        <source>The international access prefix may hold only digits.</source>
        <translation>Le préfixe international ne peut contenir que des chiffres.</translation>
    </message>
    <message>
        <source>The country code may hold only digits.</source>
        <translation>L&apos;indicatif de pays ne peut contenir que des chiffres.</translation>
    </message>
    <message>
        <source>Invalid setting, try again</source>
        <translation>Valeur non valable, réessayez</translation>
    </message>
    <message>
        <source>How Many copies do you want to print</source>
        <translation>Combien d&apos;exemplaires voulez-vous imprimer</translation>
    </message>
    <message>
        <source>Call From (User)</source>
        <translation>Appel de (utilisateur)</translation>
    </message>
    <message>
        <source>Call To</source>
        <translation>Appel à</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Maintenant : </translation>
    </message>
    <message>
        <source>Vesmarin Help</source>
        <translation>Aide de Vesmarin</translation>
    </message>
    <message>
        <source>%1 is missing: opening %2 creates it.</source>
        <translation>%1 manque : l&apos;ouverture de %2 le crée.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 manque.</translation>
    </message>
    <message>
        <source>Scribbet (the memos)</source>
        <translation>Scribbet (les mémos)</translation>
    </message>
    <message>
        <source>the address records</source>
        <translation>des fiches d&apos;adresses</translation>
    </message>
    <message>
        <source>the users book</source>
        <translation>du carnet des utilisateurs</translation>
    </message>
    <message>
        <source>the Phone Log</source>
        <translation>du journal des appels</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Saisissez le texte à chercher.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Texte à chercher</translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> contenant le texte &apos;</translation>
    </message>
    <message>
        <source>The file is open in this program</source>
        <translation>Le fichier est ouvert dans ce programme</translation>
    </message>
    <message>
        <source>Another program keeps the file locked; nothing was changed</source>
        <translation>Un autre programme garde le fichier verrouillé ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been removed.</source>
        <translation>%1 n&apos;a pas été écrit par ce programme pour %2, il n&apos;a donc pas été utilisé ; il a été supprimé.</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been renamed %3.</source>
        <translation>%1 n&apos;a pas été écrit par ce programme pour %2, il n&apos;a donc pas été utilisé ; il a été renommé %3.</translation>
    </message>
    <message>
        <source>The new records are not whole records; nothing was changed</source>
        <translation>Les nouvelles fiches ne sont pas des fiches entières ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>The new contents are not whole records; nothing was changed</source>
        <translation>Le nouveau contenu n&apos;est pas fait de fiches entières ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (https://server/...).</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur (https://serveur/...).</translation>
    </message>
    <message>
        <source>The server %1 would be reached over plain http, which sends the password unprotected; plain http is only used with this computer (localhost). Use an https address.</source>
        <translation>Le serveur %1 serait joint en http simple, qui envoie le mot de passe sans protection ; le http simple ne sert qu&apos;avec cet ordinateur (localhost). Utilisez une adresse https.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>La synchronisation a été annulée.</translation>
    </message>
    <message>
        <source>The server %1 refused the login &quot;%2&quot;: check the account&apos;s login and password.</source>
        <translation>Le serveur %1 a refusé l&apos;identifiant « %2 » : vérifiez l&apos;identifiant et le mot de passe du compte.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to do that (403 Forbidden).</source>
        <translation>Le serveur %1 n&apos;autorise pas ce compte à le faire (403 Forbidden).</translation>
    </message>
    <message>
        <source>The server %1 does not have the address book or task list any more (404 Not Found).</source>
        <translation>Le serveur %1 n&apos;a plus le carnet d&apos;adresses ou la liste de tâches (404 Not Found).</translation>
    </message>
    <message>
        <source>The record was changed on the server %1 meanwhile (412 Precondition Failed).</source>
        <translation>La fiche a été modifiée entre-temps sur le serveur %1 (412 Precondition Failed).</translation>
    </message>
    <message>
        <source>The server %1 has a problem of its own (%2): nothing more was changed; the next sync finishes the work.</source>
        <translation>Le serveur %1 a un problème qui lui est propre (%2) : rien de plus n&apos;a été modifié ; la prochaine synchronisation finira le travail.</translation>
    </message>
    <message>
        <source>The server %1 gave an unexpected answer (%2).</source>
        <translation>Le serveur %1 a donné une réponse inattendue (%2).</translation>
    </message>
    <message>
        <source>The server %1 sends the request round in circles (too many redirects).</source>
        <translation>Le serveur %1 fait tourner la requête en rond (trop de redirections).</translation>
    </message>
    <message>
        <source>The server %1 redirects from https to an unprotected address (%2); the sync was stopped.</source>
        <translation>Le serveur %1 redirige de https vers une adresse non protégée (%2) ; la synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within %2 seconds. The records are as they were; the next sync catches up.</source>
        <translation>Le serveur %1 n&apos;a pas répondu en %2 secondes. Les fiches sont restées telles quelles ; la prochaine synchronisation rattrapera le retard.</translation>
    </message>
    <message>
        <source>The certificate of the server %1 does not check out (%2), so the sync was stopped and nothing was sent to it.</source>
        <translation>Le certificat du serveur %1 n&apos;est pas valable (%2) : la synchronisation a été arrêtée et rien ne lui a été envoyé.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2). The records are as they were; the next sync catches up.</source>
        <translation>Le serveur %1 est injoignable (%2). Les fiches sont restées telles quelles ; la prochaine synchronisation rattrapera le retard.</translation>
    </message>
    <message>
        <source>The server %1 does not offer address books or task lists (no CardDAV or CalDAV account found there).</source>
        <translation>Le serveur %1 n&apos;offre ni carnets d&apos;adresses ni listes de tâches (aucun compte CardDAV ou CalDAV n&apos;y a été trouvé).</translation>
    </message>
    <message>
        <source>The server %1 names no place for address books or task lists for &quot;%2&quot;.</source>
        <translation>Le serveur %1 n&apos;indique aucun emplacement pour les carnets d&apos;adresses ou les listes de tâches de « %2 ».</translation>
    </message>
    <message>
        <source>The server %1 did not make the new task list &quot;%2&quot; (%3).</source>
        <translation>Le serveur %1 n&apos;a pas créé la nouvelle liste de tâches « %2 » (%3).</translation>
    </message>
    <message>
        <source>The server %1 did not make the new address book &quot;%2&quot; (%3).</source>
        <translation>Le serveur %1 n&apos;a pas créé le nouveau carnet d&apos;adresses « %2 » (%3).</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new address book.</source>
        <translation>Le serveur %1 n&apos;a pas de place pour un nouveau carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new task list.</source>
        <translation>Le serveur %1 n&apos;a pas de place pour une nouvelle liste de tâches.</translation>
    </message>
    <message>
        <source>The address record &quot;%1&quot;</source>
        <translation>La fiche d&apos;adresse « %1 »</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>La carte « %1 »</translation>
    </message>
    <message>
        <source>The memo &quot;%1&quot;</source>
        <translation>Le mémo « %1 »</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot;</source>
        <translation>La tâche « %1 »</translation>
    </message>
    <message>
        <source>%1 holds more records than the program can use, so it is not synchronized; nothing was changed.</source>
        <translation>%1 contient plus de fiches que le programme ne peut en utiliser ; il n&apos;est donc pas synchronisé et rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 was left on the server: %2.</source>
        <translation>%1 est resté sur le serveur : %2.</translation>
    </message>
    <message>
        <source>%1 holds %2 records, the most it can</source>
        <translation>%1 contient %2 fiches, le maximum</translation>
    </message>
    <message>
        <source>%1 was taken with its %2 shortened to fit; the server keeps the whole text.</source>
        <translation>%1 a été repris avec des ajustements (%2) ; le serveur garde le texte entier.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new memo.</source>
        <translation>%1 a été modifié ici et sur le serveur : la version du serveur a pris sa place, et celle de cet ordinateur est gardée comme nouveau mémo.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new record.</source>
        <translation>%1 a été modifié ici et sur le serveur : la version du serveur a pris sa place, et celle de cet ordinateur est gardée comme nouvelle fiche.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, so it came back.</source>
        <translation>%1 a été supprimé ici mais modifié sur le serveur : il est donc revenu.</translation>
    </message>
    <message>
        <source>%1 was deleted on the server but changed here, so it was sent to the server again.</source>
        <translation>%1 a été supprimé sur le serveur mais modifié ici : il a donc été renvoyé au serveur.</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was set aside as %2. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 est endommagé : il a été mis de côté sous le nom %2. Aucune fiche n&apos;a été modifiée ; la prochaine synchronisation appariera les fiches avec celles du serveur d&apos;après leur contenu.</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was left as it is. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 est endommagé : il a été laissé tel quel. Aucune fiche n&apos;a été modifiée ; la prochaine synchronisation appariera les fiches avec celles du serveur d&apos;après leur contenu.</translation>
    </message>
    <message>
        <source>the card cannot be read (%1)</source>
        <translation>la carte ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>it holds %1 cards instead of one</source>
        <translation>elle contient %1 cartes au lieu d&apos;une</translation>
    </message>
    <message>
        <source>its number is longer than the 25 characters of a record</source>
        <translation>son numéro dépasse les 25 caractères d&apos;une fiche</translation>
    </message>
    <message>
        <source>its address is longer than the fields of a record</source>
        <translation>son adresse dépasse les champs d&apos;une fiche</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom raccourci</translation>
    </message>
    <message>
        <source>characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>des caractères remplacés par la lettre simple la plus proche ou « ? » : %1</translation>
    </message>
    <message>
        <source>it holds no task</source>
        <translation>elle ne contient aucune tâche</translation>
    </message>
    <message>
        <source>its text is longer than the %1 characters of a memo</source>
        <translation>son texte dépasse les %1 caractères d&apos;un mémo</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>elle n&apos;a pas de texte</translation>
    </message>
    <message>
        <source>from/about</source>
        <translation>De/Objet raccourci</translation>
    </message>
    <message>
        <source>New address book...</source>
        <translation>Nouveau carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>New task list...</source>
        <translation>Nouvelle liste de tâches...</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nom du nouveau carnet d&apos;adresses :</translation>
    </message>
    <message>
        <source>Name of the new task list:</source>
        <translation>Nom de la nouvelle liste de tâches :</translation>
    </message>
    <message>
        <source>&amp;Find Address Books and Task Lists</source>
        <translation>&amp;Chercher les carnets d&apos;adresses et les listes de tâches</translation>
    </message>
    <message>
        <source>Household Sync</source>
        <translation>Synchronisation du foyer</translation>
    </message>
    <message>
        <source>Server Account for %1</source>
        <translation>Compte serveur de %1</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s secret store. Leave it empty to keep the one stored.</source>
        <translation>Gardé dans le trousseau du bureau. Laissez-le vide pour garder celui qui est enregistré.</translation>
    </message>
    <message>
        <source>This desktop has no secret store: the password is asked at each sync and kept nowhere.</source>
        <translation>Ce bureau n&apos;a pas de trousseau : le mot de passe est demandé à chaque synchronisation et n&apos;est gardé nulle part.</translation>
    </message>
    <message>
        <source>The records and memos of All sync with this address book and task list.</source>
        <translation>Les fiches et les mémos de All se synchronisent avec ce carnet d&apos;adresses et cette liste de tâches.</translation>
    </message>
    <message>
        <source>%1&apos;s records and memos sync with this address book and task list.</source>
        <translation>Les fiches et les mémos de %1 se synchronisent avec ce carnet d&apos;adresses et cette liste de tâches.</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Adresse du &amp;serveur :</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Identifiant :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Address book:</source>
        <translation>&amp;Carnet d&apos;adresses :</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>Liste de &amp;tâches :</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Synchronize &amp;every:</source>
        <translation>Synchroniser &amp;toutes les :</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (plain http:// only for a server on this computer).</source>
        <translation>L&apos;adresse du serveur doit commencer par https:// (http:// simple seulement pour un serveur sur cet ordinateur).</translation>
    </message>
    <message>
        <source>Enter the login of the account.</source>
        <translation>Saisissez l&apos;identifiant du compte.</translation>
    </message>
    <message>
        <source>Do not sync</source>
        <translation>Ne pas synchroniser</translation>
    </message>
    <message>
        <source>addresses</source>
        <translation>adresses</translation>
    </message>
    <message>
        <source>memos</source>
        <translation>mémos</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <translation>La synchronisation s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>The sync was cancelled. What was done is kept; the next sync finishes the work.</source>
        <translation>La synchronisation a été annulée. Ce qui a été fait est gardé ; la prochaine synchronisation finira le travail.</translation>
    </message>
    <message>
        <source>The sync is done.</source>
        <translation>La synchronisation est terminée.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Envoyés : %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Reçus : %1</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Supprimés : %1</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Modifiés des deux côtés, les deux versions gardées : %1</translation>
    </message>
    <message>
        <source>Deleted on one side but changed on the other, so kept: %1</source>
        <translation>Supprimés d&apos;un côté mais modifiés de l&apos;autre, donc gardés : %1</translation>
    </message>
    <message>
        <source>Left on the server: %1</source>
        <translation>Laissés sur le serveur : %1</translation>
    </message>
    <message>
        <source>Synchronizing with the server...</source>
        <translation>Synchronisation avec le serveur...</translation>
    </message>
    <message>
        <source>Synchronizing with the server: %1 of %2</source>
        <translation>Synchronisation avec le serveur : %1 sur %2</translation>
    </message>
    <message>
        <source>Cancelling: the record in hand is finished first...</source>
        <translation>Annulation : la fiche en cours est d&apos;abord terminée...</translation>
    </message>
    <message>
        <source>No address book on a server is set up for the records of All.</source>
        <translation>Aucun carnet d&apos;adresses sur un serveur n&apos;est configuré pour les fiches de All.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for the records of All.</source>
        <translation>Aucune liste de tâches sur un serveur n&apos;est configurée pour les fiches de All.</translation>
    </message>
    <message>
        <source>No address book on a server is set up for %1 or for All.</source>
        <translation>Aucun carnet d&apos;adresses sur un serveur n&apos;est configuré pour %1 ou pour All.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for %1 or for All.</source>
        <translation>Aucune liste de tâches sur un serveur n&apos;est configurée pour %1 ou pour All.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Set one up in the users book: Records &gt; Server Account for a user, File &gt; Household Sync for All.</source>
        <translation><byte value="xd"/>
Configurez-le dans le carnet des utilisateurs : Fiches &gt; Compte serveur pour un utilisateur, Fichier &gt; Synchronisation du foyer pour All.</translation>
    </message>
    <message>
        <source>A sync is running already; try again when it is done.</source>
        <translation>Une synchronisation est déjà en cours ; réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>No password was given for &apos;%1&apos;, so %2</source>
        <translation>Aucun mot de passe n&apos;a été donné pour « %1 », donc %2</translation>
    </message>
    <message>
        <source>Invalid Password, %1</source>
        <translation>Mot de passe non valable, %1</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>Le mot de passe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The users book could not open its file.</source>
        <translation>Le carnet des utilisateurs n&apos;a pas pu ouvrir son fichier.</translation>
    </message>
    <message>
        <source>The users book could not count its users.</source>
        <translation>Le carnet des utilisateurs n&apos;a pas pu compter ses utilisateurs.</translation>
    </message>
    <message>
        <source>The users book could not read this user.</source>
        <translation>Le carnet des utilisateurs n&apos;a pas pu lire cet utilisateur.</translation>
    </message>
    <message>
        <source>The users book could not read its users.</source>
        <translation>Le carnet des utilisateurs n&apos;a pas pu lire ses utilisateurs.</translation>
    </message>
    <message>
        <source> has changed since this user was read, and he is no longer stored. What you typed is kept as a new user; click Finished/Save to add it.</source>
        <translation> a changé depuis la lecture de cet utilisateur, qui n&apos;est plus enregistré. Ce que vous avez saisi est gardé comme nouvel utilisateur ; cliquez sur Terminé/Enregistrer pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>the user was not saved</source>
        <translation>l&apos;utilisateur n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>the user was not updated</source>
        <translation>l&apos;utilisateur n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>the server account was not changed</source>
        <translation>le compte serveur n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>View the user whose server account it is first.</source>
        <translation>Affichez d&apos;abord l&apos;utilisateur à qui appartient le compte serveur.</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>Compte serveur</translation>
    </message>
    <message>
        <source>The server account was not changed.</source>
        <translation>Le compte serveur n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>the user was not deleted</source>
        <translation>l&apos;utilisateur n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>, so this computer&apos;s changed version stays in its place</source>
        <translation> ; la version modifiée de cet ordinateur reste donc à sa place</translation>
    </message>
</context>
<context>
    <name>ves::MainWindow</name>
    <message>
        <source>Quitting Vesmarin! Are You Sure You Want to Quit?</source>
        <translation>Fermeture de Vesmarin ! Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
