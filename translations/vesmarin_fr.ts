<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressRecords</name>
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
        <translation>&amp;Fiches</translation>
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
        <translation>&amp;Importer des contacts...</translation>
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
        <translation>&amp;Chercher</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>Votre &amp;indicatif régional :</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>        Cliquez sur le bouton voulu pour ouvrir        l&apos;application souhaitée</translation>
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
        <translation>    &amp;Adresses / Fiches téléphoniques</translation>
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
    <name>NotePad</name>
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
        <translation>&amp;Chercher</translation>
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
    <name>UsersBook</name>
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
        <translation>&amp;Fiches</translation>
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
        <translation>&amp;Chercher</translation>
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
        <translation>&amp;Annuler les modifications de la fiche</translation>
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
</context>
</TS>
