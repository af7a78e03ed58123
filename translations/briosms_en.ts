<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="6"/>
        <source>Informazioni su...</source>
        <translation>About...</translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="12"/>
        <source>Powered by:</source>
        <translation>Powered by:</translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="78"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ComposePanel</name>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="30"/>
        <location filename="../src/ui/main/ComposePanel.ui" line="80"/>
        <source>Destinatari Singoli</source>
        <translation>Single Recipients</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="55"/>
        <location filename="../src/ui/main/ComposePanel.ui" line="87"/>
        <source>Gruppi di Destinatari</source>
        <translation>Recipient Groups</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="99"/>
        <source>Aggiungi Destinatari</source>
        <translation>Add Recipients</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="107"/>
        <source>&amp;Tutta la Rubrica</source>
        <translation>&amp;Whole Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="114"/>
        <source>&amp;Sin&amp;g&amp;olo</source>
        <translation>&amp;Single</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="124"/>
        <source>&amp;Gruppo</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="169"/>
        <source>P&amp;aese:</source>
        <translation>C&amp;ountry:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="202"/>
        <source>Pr&amp;efisso:</source>
        <translation>P&amp;refix:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="235"/>
        <source>&amp;Numero:</source>
        <translation>&amp;Number:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="265"/>
        <location filename="../src/ui/main/ComposePanel.ui" line="311"/>
        <source>Agg&amp;i&amp;ungi</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="293"/>
        <source>Gr&amp;uppo:</source>
        <translation>Gro&amp;up:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="339"/>
        <source>vuota</source>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="354"/>
        <source>Invio</source>
        <translation>Sending</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="360"/>
        <source>Immediat&amp;o</source>
        <translation>Immed&amp;iate</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="370"/>
        <source>&amp;Differito</source>
        <translation>&amp;Deferred</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="378"/>
        <source>In&amp;via</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="403"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="413"/>
        <source>99-99-9999;_</source>
        <translation>99-99-9999;_</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="436"/>
        <source>Ora:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="446"/>
        <source>99:99;_</source>
        <translation>99:99;_</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="520"/>
        <source>Sostituis&amp;ci</source>
        <translation>Rep&amp;lace</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.ui" line="523"/>
        <source>Sostituisce i caratteri speciali con caratteri simili dell&apos;alfabeto SMS</source>
        <translation>Replaces special characters with similar ones from the SMS alphabet</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="5"/>
        <source>Contatto</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="11"/>
        <source>Nominativo:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="22"/>
        <source>Numero cellulare:</source>
        <translation>Mobile number:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="33"/>
        <source>Prefisso internazionale</source>
        <translation>International prefix</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="34"/>
        <source>+39</source>
        <translation>+39</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="40"/>
        <source>Prefisso</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="41"/>
        <source>Pref.</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="42"/>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="43"/>
        <source>328</source>
        <translation>328</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="44"/>
        <source>329</source>
        <translation>329</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="45"/>
        <source>330</source>
        <translation>330</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="46"/>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="47"/>
        <source>334</source>
        <translation>334</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="48"/>
        <source>335</source>
        <translation>335</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="49"/>
        <source>336</source>
        <translation>336</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="50"/>
        <source>337</source>
        <translation>337</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="51"/>
        <source>338</source>
        <translation>338</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="52"/>
        <source>339</source>
        <translation>339</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="53"/>
        <source>340</source>
        <translation>340</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="54"/>
        <source>346</source>
        <translation>346</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="55"/>
        <source>347</source>
        <translation>347</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="56"/>
        <source>348</source>
        <translation>348</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="57"/>
        <source>349</source>
        <translation>349</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="58"/>
        <source>360</source>
        <translation>360</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="59"/>
        <source>366</source>
        <translation>366</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="60"/>
        <source>368</source>
        <translation>368</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="61"/>
        <source>380</source>
        <translation>380</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="62"/>
        <source>388</source>
        <translation>388</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="63"/>
        <source>389</source>
        <translation>389</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="69"/>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="86"/>
        <source>Indirizzo:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="97"/>
        <source>Cap:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="108"/>
        <source>Citta:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="119"/>
        <source>Prov:</source>
        <translation>Prov.:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="130"/>
        <source>Regione:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="141"/>
        <source>e-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="152"/>
        <source>Data di nascita:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="158"/>
        <source>99-99-9999;_</source>
        <translation>99-99-9999;_</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="163"/>
        <source>Sesso:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="171"/>
        <source>&amp;Maschio</source>
        <translation>&amp;Male</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="176"/>
        <source>&amp;Femmina</source>
        <translation>&amp;Female</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="193"/>
        <source>Inserisci in:</source>
        <translation>Add to:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="211"/>
        <source>&amp;Elimina il contatto</source>
        <translation>&amp;Delete Contact</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="221"/>
        <source>&amp;Inserisci</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="227"/>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ContactSearchWindow</name>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="5"/>
        <source>Trova Contatti</source>
        <translation>Find Contacts</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="9"/>
        <source>Chiavi di Ricerca</source>
        <translation>Search Criteria</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="13"/>
        <source>Cerca in:</source>
        <translation>Search in:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="22"/>
        <source>Nominati&amp;vo:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="31"/>
        <source>Ce&amp;llulare:</source>
        <translation>Mo&amp;bile:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="40"/>
        <source>Età: &amp;da</source>
        <translation>A&amp;ge: from</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="52"/>
        <source>&amp;a</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="64"/>
        <source>anni</source>
        <translation>years</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="69"/>
        <source>Città:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="78"/>
        <source>P&amp;rov.:</source>
        <translation>Pro&amp;v.:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="87"/>
        <source>Re&amp;gione:</source>
        <translation>R&amp;egion:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="96"/>
        <source>e-&amp;mail:</source>
        <translation>E-ma&amp;il:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="105"/>
        <source>Sesso:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="111"/>
        <source>T&amp;utti</source>
        <translation>An&amp;y</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="112"/>
        <source>&amp;Femmina</source>
        <translation>&amp;Female</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="113"/>
        <source>Masc&amp;hio</source>
        <translation>&amp;Male</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="122"/>
        <source>Contatti trovati</source>
        <translation>Contacts found</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="129"/>
        <source>&amp;Trova</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="130"/>
        <source>&amp;Interrompi</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="131"/>
        <source>Ca&amp;ncella Tutto</source>
        <translation>&amp;Clear All</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="132"/>
        <source>&amp;Seleziona Tutti</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="133"/>
        <source>&amp;Elimina</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="134"/>
        <source>&amp;Proprietà</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="136"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="137"/>
        <source>&amp;Chiudi</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>CsvPreviewDialog</name>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="6"/>
        <source>Importa da CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>&amp;Anteprima delle prime righe, come lette dal file:</source>
        <translation type="vanished">&amp;Preview of the first rows, as read from the file:</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="17"/>
        <source>&amp;Codifica del file:</source>
        <translation>File &amp;encoding:</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="38"/>
        <source>Anteprima delle prime &amp;righe, come lette dal file:</source>
        <translation>Preview of the first &amp;rows, as read from the file:</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="44"/>
        <source>Anteprima delle prime righe</source>
        <translation>Preview of the first rows</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="61"/>
        <source>&amp;Importa</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="67"/>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="6"/>
        <source>Esporta rubrica</source>
        <translation>Export Address Book</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="10"/>
        <source>&amp;Contatti da esportare:</source>
        <translation>Con&amp;tacts to export:</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="19"/>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="23"/>
        <source>File C&amp;SV (fogli di calcolo)</source>
        <translation>C&amp;SV file (spreadsheets)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="29"/>
        <source>File &amp;vCard 3.0 (rubriche e telefoni)</source>
        <translation>&amp;vCard 3.0 file (address books and phones)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="44"/>
        <source>&amp;Esporta...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="50"/>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>GroupManagementWindow</name>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="5"/>
        <source>Gestione Gruppi</source>
        <translation>Group Management</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="9"/>
        <source>&amp;Gruppi Esistenti:</source>
        <translation>Existing &amp;Groups:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="22"/>
        <source>&amp;Nuovo gruppo</source>
        <translation>&amp;New Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="27"/>
        <source>&amp;Elimina gruppo</source>
        <translation>&amp;Delete Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="37"/>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="44"/>
        <source>Aggiungi contatti</source>
        <translation>Add Contacts</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="48"/>
        <source>&amp;Seleziona da rubrica</source>
        <translation>&amp;Select from Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="53"/>
        <source>&amp;Aggiungi a Rubrica</source>
        <translation>&amp;Add to Address Book</translation>
    </message>
</context>
<context>
    <name>GroupMembersWindow</name>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="5"/>
        <source>Modifica Gruppi</source>
        <translation>Edit Groups</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="11"/>
        <source>Gr&amp;uppo:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="24"/>
        <source>Nuovo &amp;Gruppo</source>
        <translation>&amp;New Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="31"/>
        <source>&amp;Ricerca Contatti</source>
        <translation>&amp;Find Contacts</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="36"/>
        <source>Contatti in Ru&amp;brica:</source>
        <translation>Contacts in Address &amp;Book:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="42"/>
        <source>Contatti &amp;nel Gruppo:</source>
        <translation>Contacts in the Gro&amp;up:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="62"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="63"/>
        <source>Aggiungi il contatto al gruppo (Invio)</source>
        <translation>Add the contact to the group (Enter)</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="64"/>
        <source>Aggiungi al gruppo</source>
        <translation>Add to group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="70"/>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="71"/>
        <source>Aggiungi tutti i contatti elencati</source>
        <translation>Add every listed contact</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="72"/>
        <source>Aggiungi tutti al gruppo</source>
        <translation>Add all to group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="78"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="79"/>
        <source>Escludi il contatto dal gruppo (Canc)</source>
        <translation>Remove the contact from the group (Del)</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="80"/>
        <source>Escludi dal gruppo</source>
        <translation>Remove from group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="86"/>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="87"/>
        <source>Escludi tutti i contatti dal gruppo</source>
        <translation>Remove every contact from the group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="88"/>
        <source>Escludi tutti dal gruppo</source>
        <translation>Remove all from group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="110"/>
        <source>Rubri&amp;ca</source>
        <translation>A&amp;ddress Book</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="115"/>
        <source>&amp;Proprietà</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="125"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="9"/>
        <source>Guida di BrioSMS</source>
        <translation>BrioSMS Help</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="17"/>
        <source>&amp;Indietro</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="23"/>
        <source>&amp;Avanti</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="34"/>
        <source>C&amp;hiudi</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="46"/>
        <source>&amp;Sommario</source>
        <translation>C&amp;ontents</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="50"/>
        <source>Sommario della guida</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="53"/>
        <source>Argomento</source>
        <translation>Topic</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="59"/>
        <source>&amp;Cerca</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="63"/>
        <source>&amp;Parole da cercare:</source>
        <translation>&amp;Words to search for:</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="74"/>
        <source>Pagi&amp;ne trovate:</source>
        <translation>Pages fou&amp;nd:</translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="85"/>
        <source>Pagina della guida</source>
        <translation>Help page</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="6"/>
        <source>Importazione dati per Rubrica BrioSMS 2.0</source>
        <translation>Data Import for the BrioSMS 2.0 Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="10"/>
        <source>Selezionare una fonte dati tra quelle disponibili:</source>
        <translation>Select one of the available data sources:</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="26"/>
        <source>&lt;a href=&quot;plugin&quot;&gt;Installa nuova Fonti Dati&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;plugin&quot;&gt;Install New Data Sources&lt;/a&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="46"/>
        <source>&amp;Importa</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="52"/>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>NewGroupWindow</name>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="5"/>
        <source>Nuovo gruppo</source>
        <translation>New Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="9"/>
        <source>&amp;Nome Gruppo:</source>
        <translation>Group &amp;Name:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="21"/>
        <source>&amp;Vuoto</source>
        <translation>&amp;Empty</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="26"/>
        <source>&amp;Copia dati da:</source>
        <translation>Co&amp;py data from:</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="31"/>
        <source>Gruppo da copiare</source>
        <translation>Group to copy</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="48"/>
        <source>&amp;Inserisci</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="54"/>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>PluginsWindow</name>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="6"/>
        <source>Plugin disponibili...</source>
        <translation>Available Plugins...</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="10"/>
        <source>&amp;Plugin installati:</source>
        <translation>&amp;Installed plugins:</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="33"/>
        <source>&amp;Attiva</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RecipientPicker</name>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="5"/>
        <source>Rubrica</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="11"/>
        <source>Specificare o selezionare un nome dall&apos;elenco:</source>
        <translation>Type or select a name from the list:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="22"/>
        <source>&amp;Gruppo:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="37"/>
        <source>&amp;Destinatari invio corrente:</source>
        <translation>&amp;Recipients of this message:</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="43"/>
        <source>Nominativo e cellulare</source>
        <translation>Name and mobile</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="65"/>
        <source>&amp;A -&gt;</source>
        <translation>&amp;To -&gt;</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="91"/>
        <source>&amp;Proprietà</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="96"/>
        <source>&amp;Nuovo Contatto</source>
        <translation>&amp;New Contact</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="106"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="112"/>
        <source>Ann&amp;ulla</source>
        <translation>Canc&amp;el</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation type="vanished">&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>SentHistoryWindow</name>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="6"/>
        <source>Messaggi inviati</source>
        <translation>Sent Messages</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="12"/>
        <source>Cerca nel &amp;testo:</source>
        <translation>Search the &amp;text:</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="18"/>
        <source>Cerca nel testo</source>
        <translation>Search the text</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="24"/>
        <source>&amp;Numero:</source>
        <translation>&amp;Number:</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="30"/>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="66"/>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="38"/>
        <source>&amp;Invii, dal più recente:</source>
        <translation>&amp;Sends, most recent first:</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="44"/>
        <source>Invii, dal più recente</source>
        <translation>Sends, most recent first</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="56"/>
        <source>&amp;Destinatari dell&apos;invio scelto:</source>
        <translation>&amp;Recipients of the chosen send:</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="62"/>
        <source>Destinatari dell&apos;invio scelto</source>
        <translation>Recipients of the chosen send</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="67"/>
        <source>Nominativo</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="68"/>
        <source>Esito</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="69"/>
        <source>Consegna</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="70"/>
        <source>Ora del rapporto</source>
        <translation>Time of the report</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="77"/>
        <source>Invii precedenti al &amp;giorno:</source>
        <translation>Sends &amp;before the day:</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="83"/>
        <source>Invii precedenti al giorno</source>
        <translation>Sends before the day</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="84"/>
        <source>dd-MM-yyyy</source>
        <translation>dd-MM-yyyy</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="90"/>
        <source>Elimina &amp;vecchi</source>
        <translation>Delete &amp;old</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="95"/>
        <source>&amp;Elimina scelti</source>
        <translation>&amp;Delete chosen</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="105"/>
        <source>&amp;Reinvia</source>
        <translation>Res&amp;end</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="110"/>
        <source>&amp;Chiudi</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <location filename="../src/addressbook/Contacts.cpp" line="173"/>
        <location filename="../src/gateway/Login.cpp" line="25"/>
        <source>Nessun record corrente.</source>
        <translation>No current record.</translation>
    </message>
    <message>
        <location filename="../src/addressbook/Contacts.cpp" line="202"/>
        <location filename="../src/addressbook/Contacts.cpp" line="212"/>
        <source>Il numero %1 è già in rubrica.</source>
        <translation>The number %1 is already in the address book.</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="33"/>
        <source>Le password inserite non corrispondono.</source>
        <translation>The passwords entered do not match.</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="40"/>
        <source>Non avendo inserito dati, la password verrà disabilitata e chiunque potrà accedere alla rubrica. Proseguire?</source>
        <translation>Nothing was entered: the password will be turned off and anyone will be able to open the address book. Continue?</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="54"/>
        <source>La rubrica è aperta da un altro programma (per esempio un plug-in), quindi la password non può essere modificata ora.
Chiudere l&apos;altro programma e riprovare: la password non è stata modificata.</source>
        <translation>The address book is open in another program (a plug-in, for example), so the password cannot be changed now.
Close the other program and try again: the password has not been changed.</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="61"/>
        <source>Password disabilitata.</source>
        <translation>Password turned off.</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="64"/>
        <source>Password abilitata.</source>
        <translation>Password turned on.</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="70"/>
        <source>Sei sicuro di voler cancellare la rubrica e tutti i gruppi?</source>
        <translation>Are you sure you want to delete the address book and every group?</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="75"/>
        <source>Se l&apos;operazione viene confermata la rubrica ed i gruppi saranno irreversibilmente cancellati
Continuare?</source>
        <translation>If you confirm, the address book and the groups will be deleted for good.
Continue?</translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="83"/>
        <source>La rubrica e le liste sono state irreversibilmente cancellate.</source>
        <translation>The address book and the lists have been deleted for good.</translation>
    </message>
    <message>
        <location filename="../src/app/DataFolder.cpp" line="33"/>
        <location filename="../src/app/DataFolder.cpp" line="63"/>
        <location filename="../src/app/DataFolder.cpp" line="68"/>
        <source>Impossibile creare la cartella &apos;%1&apos;</source>
        <translation>Cannot create the folder &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/app/DataFolder.cpp" line="49"/>
        <source>La cartella dei dati &quot;%1&quot; non è una cartella (è un file o un dispositivo). Indicare una cartella in BRIOSMS_HOME, o toglierla per usare quella predefinita.</source>
        <translation>The data folder &quot;%1&quot; is not a folder (it is a file or a device). Name a folder in BRIOSMS_HOME, or remove it to use the default one.</translation>
    </message>
    <message>
        <location filename="../src/app/DataFolder.cpp" line="59"/>
        <location filename="../src/store/Database.cpp" line="395"/>
        <source>&apos;%1&apos; non è un percorso valido</source>
        <translation>&apos;%1&apos; is not a valid path</translation>
    </message>
    <message>
        <location filename="../src/app/GatewayChoice.cpp" line="28"/>
        <source>. BrioSMS usa per ora il gateway di prova (sandbox:); correggere Gateway/URL nel file delle impostazioni</source>
        <translation>. For now BrioSMS uses the test gateway (sandbox:); correct Gateway/URL in the settings file</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="48"/>
        <source>
Il file è stato lasciato com&apos;era. Per ricominciare con una rubrica vuota, rinominare la cartella &quot;%1&quot; e riavviare BrioSMS.</source>
        <translation>
The file has been left as it was. To start again with an empty address book, rename the folder &quot;%1&quot; and restart BrioSMS.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="58"/>
        <source>La rubrica &quot;%1&quot; è in uso da un altro programma (per esempio un plug-in).
Chiudere l&apos;altro programma e riavviare BrioSMS.</source>
        <translation>The address book &quot;%1&quot; is in use by another program (a plug-in, for example).
Close the other program and restart BrioSMS.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="88"/>
        <source>Impossibile aprire la rubrica &quot;%1&quot;: %2
Il file è stato lasciato com&apos;era.</source>
        <translation>Cannot open the address book &quot;%1&quot;: %2
The file was left as it was.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="95"/>
        <source>Il file della rubrica &quot;%1&quot; è danneggiato e non può essere letto.</source>
        <translation>The address book file &quot;%1&quot; is damaged and cannot be read.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="106"/>
        <source>Nella cartella dei dati &quot;%1&quot; non c&apos;è il file della rubrica &quot;%2&quot;: non è la cartella di BrioSMS, o la rubrica è stata spostata.</source>
        <translation>The data folder &quot;%1&quot; holds no address book file &quot;%2&quot;: it is not the BrioSMS folder, or the address book was moved.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="111"/>
        <source>Al posto del file della rubrica &quot;%1&quot; c&apos;è una cartella.</source>
        <translation>There is a folder where the address book file &quot;%1&quot; should be.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="113"/>
        <source>Il file della rubrica &quot;%1&quot; è troppo corto per essere una rubrica.</source>
        <translation>The address book file &quot;%1&quot; is too short to be an address book.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="122"/>
        <source>&quot;%1&quot; è in sola lettura, e BrioSMS deve poter scrivere nella rubrica, nella sua cartella e nei file accanto che ne tengono le modifiche.</source>
        <translation>&quot;%1&quot; is read-only, and BrioSMS must be able to write the address book, its folder and the files beside it that hold its changes.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="136"/>
        <source>La password inserita non è valida.</source>
        <translation>The password entered is not valid.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="142"/>
        <source>Il file &quot;%1&quot; non contiene una rubrica di BrioSMS.</source>
        <translation>The file &quot;%1&quot; does not hold a BrioSMS address book.</translation>
    </message>
    <message>
        <source>Nessun accesso salvato: accedere una volta dalla finestra di BrioSMS con &quot;Salva la password&quot;.</source>
        <translation type="vanished">No saved login: log in once from the BrioSMS window with &quot;Save the password&quot;.</translation>
    </message>
    <message>
        <location filename="../src/app/UiLanguage.cpp" line="74"/>
        <source>Manca il valore di %1.</source>
        <translation>The value of %1 is missing.</translation>
    </message>
    <message>
        <location filename="../src/app/UiLanguage.cpp" line="75"/>
        <source>Lingua sconosciuta per %1: &quot;%2&quot; (it oppure en).</source>
        <translation>Unknown language for %1: &quot;%2&quot; (it or en).</translation>
    </message>
    <message>
        <source>Argomento sconosciuto: %1</source>
        <translation type="vanished">Unknown argument: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="221"/>
        <source>Il gateway SMS (sandbox:, https://..., kannel://...), senza password.</source>
        <translation>The SMS gateway (sandbox:, https://..., kannel://...), without a password.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="223"/>
        <source>Il file delle impostazioni da usare al posto di quello dell&apos;utente.</source>
        <translation>The settings file to use instead of the user&apos;s own.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="226"/>
        <source>Scrive nel registro BrioSMS.log anche i passi e gli esiti (mai password, chiavi o testi dei messaggi) e li mostra sullo standard error.</source>
        <translation>Also writes the steps and outcomes to the log BrioSMS.log (never passwords, keys or message texts) and shows them on standard error.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="236"/>
        <source>Scrive la versione ed esce.</source>
        <translation>Prints the version and exits.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="238"/>
        <source>Scrive i messaggi accettati dal gateway di prova, uno per riga, ed esce.</source>
        <translation>Prints the messages the sandbox gateway accepted, one a line, and exits.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="239"/>
        <source>Mostra nel menu il comando che importa la rubrica di BrioSMS 1.1.4.</source>
        <translation>Shows in the menu the command that imports the address book of BrioSMS 1.1.4.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="244"/>
        <source>Un destinatario (ripetibile): +393331234567, oppure 3331234567 nel paese delle impostazioni (Options/Country, predefinito IT).</source>
        <translation>A recipient (repeatable): +393331234567, or 3331234567 in the country of the settings (Options/Country, IT by default).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="246"/>
        <source>NUMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="247"/>
        <source>I contatti di un gruppo (ripetibile).</source>
        <translation>The contacts of a group (repeatable).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="247"/>
        <location filename="../src/cli/CommandLine.cpp" line="258"/>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="248"/>
        <source>Il testo del messaggio.</source>
        <translation>The text of the message.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="248"/>
        <source>TESTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="249"/>
        <source>Il testo da un file UTF-8.</source>
        <translation>The text from a UTF-8 file.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="250"/>
        <source>Invio differito alla data e ora indicate.</source>
        <translation>Deferred send at the given date and time.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="251"/>
        <source>&quot;gg-mm-aaaa hh:mm&quot;</source>
        <translation>&quot;dd-mm-yyyy hh:mm&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="252"/>
        <source>Inoltra gli invii differiti giunti all&apos;ora.</source>
        <translation>Hands over the deferred sends whose time has come.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="254"/>
        <source>Scrive soltanto quanti SMS costerebbe l&apos;invio (le parti del testo per i destinatari) e non invia nulla.</source>
        <translation>Only prints how many SMS the send would cost (the text&apos;s parts times the recipients) and sends nothing.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="258"/>
        <source>Solo i contatti di un gruppo (ripetibile).</source>
        <translation>Only the contacts of a group (repeatable).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="261"/>
        <source>Chiede i rapporti mancanti al gateway JSON, li registra ed esce.</source>
        <translation>Asks the JSON gateway for the missing reports, records them and exits.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="271"/>
        <source>Codici di uscita:
  0  fatto: il gateway ha accettato ogni messaggio
  1  riga di comando errata
  2  un controllo ha fermato l&apos;invio (destinatario, testo, data, gruppo o accesso): nulla è stato inviato
  3  impossibile aprire la rubrica (password errata o file illeggibile)
  4  il gateway non ha accettato l&apos;invio, o solo una parte (il messaggio dice quanti);
     ripetendo lo stesso invio si raggiungono solo i destinatari mancanti
  5  inviato, ma il gateway ha rifiutato uno o più numeri
  6  errore imprevisto (disco, file danneggiato, difetto del programma): il messaggio dice quale
</source>
        <translation>Exit codes:
  0  done: the gateway accepted every message
  1  wrong command line
  2  a check stopped the send (recipient, text, date, group or login): nothing was sent
  3  the address book could not be opened (wrong password or unreadable file)
  4  the gateway did not accept the send, or only part of it (the message says how many);
     repeating the same send reaches only the recipients left
  5  sent, but the gateway refused one or more numbers
  6  unexpected failure (disk, damaged file, a fault of the program): the message says which
</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="290"/>
        <source>BrioSMS: invio di SMS dalla rubrica. Senza comando apre la finestra.

Comandi (briosms COMANDO --help per le opzioni di ciascuno):
  send       invia un messaggio, o con --due gli invii differiti giunti all&apos;ora
  contacts   list: nome e numero dei contatti; export: tutti i campi in CSV
  history    gli ultimi invii, uno per riga
  sync       sincronizza la rubrica con il server CardDAV delle impostazioni
  reports    riceve i rapporti di consegna (Kannel), o con --poll li chiede al gateway</source>
        <translation>BrioSMS: SMS from the address book. Without a command it opens the window.

Commands (briosms COMMAND --help for the options of each):
  send       sends a message, or with --due the deferred sends whose time has come
  contacts   list: name and number of the contacts; export: every field as CSV
  history    the latest sends, one a line
  sync       syncs the address book with the CardDAV server of the settings
  reports    receives the delivery reports (Kannel), or with --poll asks the gateway for them</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="299"/>
        <source>send, contacts, history, sync o reports.</source>
        <translation>send, contacts, history, sync or reports.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="329"/>
        <source>briosms history: gli ultimi N invii (20), dal più recente, uno per riga: data, gateway, destinatari,
accettati, rifiutati, esito sconosciuto, consegnati, non consegnati, in attesa (dai rapporti di consegna),
testo, separati da tabulazioni.

</source>
        <translation>briosms history: the last N sends (20), newest first, one per line: date, gateway, recipients,
accepted, refused, unknown outcome, delivered, not delivered, waiting (from the delivery reports),
text, separated by tabs.

</translation>
    </message>
    <message>
        <source>BrioSMS: invio di SMS dalla rubrica. Senza comando apre la finestra.

Comandi (briosms COMANDO --help per le opzioni di ciascuno):
  send       invia un messaggio, o con --due gli invii differiti giunti all&apos;ora
  contacts   list: nome e numero dei contatti; export: tutti i campi in CSV
  history    gli ultimi invii, uno per riga
  sync       sincronizza la rubrica con il server CardDAV delle impostazioni</source>
        <translation type="vanished">BrioSMS: SMS from the address book. Without a command it opens the window.

Commands (briosms COMMAND --help for the options of each):
  send       sends a message, or with --due the deferred sends whose time has come
  contacts   list: name and number of the contacts; export: every field as CSV
  history    the latest sends, one a line
  sync       syncs the address book with the CardDAV server of the settings</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="299"/>
        <source>comando</source>
        <translation>command</translation>
    </message>
    <message>
        <source>send, contacts, history o sync.</source>
        <translation type="vanished">send, contacts, history or sync.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="300"/>
        <source>[comando]</source>
        <translation>[command]</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="303"/>
        <source>briosms send: invia il testo ai numeri di --to e ai membri dei gruppi di --group, con le regole della finestra.
Il testo viene da --text, da --text-file o dallo standard input (-). Un invio riuscito non scrive nulla.
Il gateway: --gateway, altrimenti $BRIOSMS_GATEWAY, altrimenti Gateway/URL nelle impostazioni.
La password della rubrica si legge da $BRIOSMS_DB_PASSWORD o dalla prima riga dello standard input.

</source>
        <translation>briosms send: sends the text to the numbers of --to and the members of the groups of --group, by the window&apos;s rules.
The text comes from --text, from --text-file or from standard input (-). A successful send prints nothing.
The gateway: --gateway, else $BRIOSMS_GATEWAY, else Gateway/URL in the settings.
The address book&apos;s password is read from $BRIOSMS_DB_PASSWORD or the first line of standard input.

</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="314"/>
        <source>Il testo dallo standard input.</source>
        <translation>The text from standard input.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="319"/>
        <source>briosms contacts list: nome e numero dei contatti, separati da una tabulazione, uno per riga.
briosms contacts export: tutti i campi dei contatti in CSV, come il plug-in &quot;Esporta rubrica&quot;.

</source>
        <translation>briosms contacts list: name and number of the contacts, separated by a tab, one a line.
briosms contacts export: every field of the contacts as CSV, as the &quot;Esporta rubrica&quot; plug-in writes it.

</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="325"/>
        <source>Che cosa scrivere.</source>
        <translation>What to print.</translation>
    </message>
    <message>
        <source>briosms history: gli ultimi N invii (20), dal più recente, uno per riga: data, gateway, destinatari,
accettati, rifiutati, esito sconosciuto, testo, separati da tabulazioni.

</source>
        <translation type="vanished">briosms history: the last N sends (20), newest first, one per line: date, gateway, recipients,
accepted, refused, unknown outcome, text, separated by tabs.

</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="337"/>
        <source>Quanti invii (20).</source>
        <translation>How many sends (20).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="341"/>
        <source>briosms sync: sincronizza la rubrica nei due sensi con la rubrica del server CardDAV (impostazioni CardDAV/URL, CardDAV/User, CardDAV/AddressBook) e scrive il riepilogo.
La password sta nel portachiavi del desktop, o nel file delle impostazioni se nessun portachiavi risponde.
Uscita 2: nessun server impostato o rubrica da scegliere; 4: il server non risponde, rifiuta l&apos;accesso o risponde in modo non valido.

</source>
        <translation>briosms sync: syncs the address book both ways with the CardDAV server&apos;s address book (settings CardDAV/URL, CardDAV/User, CardDAV/AddressBook) and prints the summary.
The password is in the desktop keyring, or in the settings file when no keyring answers.
Exit 2: no server set or an address book to choose; 4: the server does not answer, refuses access or answers in a way that makes no sense.

</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="353"/>
        <source>briosms reports: riceve i rapporti di consegna che Kannel invia per gli invii di questa rubrica e li
registra, finché non viene fermato (Ctrl+C, o systemctl --user stop briosms-reports). Ascolta su
Reports/Address (127.0.0.1) e Reports/Port (13090) delle impostazioni.
briosms reports --poll: chiede al gateway JSON i rapporti degli invii recenti che non ne hanno ancora uno.

</source>
        <translation>briosms reports: receives the delivery reports Kannel posts for the sends of this address book and
records them, until it is stopped (Ctrl+C, or systemctl --user stop briosms-reports). It listens on
Reports/Address (127.0.0.1) and Reports/Port (13090) of the settings.
briosms reports --poll: asks the JSON gateway for the reports of recent sends that have none yet.

</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="413"/>
        <source>Comando sconosciuto: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="417"/>
        <source>Scrive questo aiuto ed esce.</source>
        <translation>Prints this help and exits.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="445"/>
        <location filename="../src/cli/CommandLine.cpp" line="464"/>
        <location filename="../src/cli/CommandLine.cpp" line="472"/>
        <location filename="../src/cli/CommandLine.cpp" line="482"/>
        <location filename="../src/cli/CommandLine.cpp" line="486"/>
        <location filename="../src/cli/CommandLine.cpp" line="491"/>
        <source>Argomento in più: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="470"/>
        <source>Indicare contacts list oppure contacts export.</source>
        <translation>Give contacts list or contacts export.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="479"/>
        <source>N deve essere un numero intero maggiore di zero: %1</source>
        <translation>N must be a whole number greater than zero: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="533"/>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="165"/>
        <location filename="../src/ui/main/ComposePanel.cpp" line="298"/>
        <source>Prefisso errato. Selezionare un prefisso corretto.</source>
        <translation>Wrong prefix. Select a correct prefix.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="537"/>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="172"/>
        <location filename="../src/ui/main/ComposePanel.cpp" line="305"/>
        <source>Il numero del destinatario non è corretto. Riprovare l&apos;inserimento</source>
        <translation>The recipient&apos;s number is not correct. Please enter it again</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="550"/>
        <source>Il gruppo &quot;%1&quot; non esiste.</source>
        <translation>The group &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="563"/>
        <source>Indicare il testo una volta: --text TESTO, --text-file FILE oppure - (standard input).</source>
        <translation>Give the text once: --text TEXT, --text-file FILE or - (standard input).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="578"/>
        <source>Impossibile leggere %1 (%2)</source>
        <translation>Cannot read %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="584"/>
        <source>Il testo da %1 è più lungo di quanto un messaggio possa contenere: letti %2 byte, il resto non è stato letto.</source>
        <translation>The text from %1 is longer than a message can hold: %2 bytes were read, the rest was not.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="586"/>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="609"/>
        <source>Nessun accesso salvato per questo gateway: accedere una volta dalla finestra di BrioSMS con &quot;Salva la password&quot;, oppure indicare l&apos;account nell&apos;indirizzo del gateway (Kannel).</source>
        <translation>No saved login for this gateway: log in once from the BrioSMS window with &quot;Salva la password&quot;, or give the account in the gateway&apos;s address (Kannel).</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="759"/>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <translation>Cannot write to standard output: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="791"/>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="281"/>
        <source>Sincronizzazione della rubrica non riuscita: %1</source>
        <translation>Address book sync failed: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="818"/>
        <source>Questo gateway non conserva i rapporti di consegna: Kannel li invia al ricevitore, briosms reports senza --poll.</source>
        <translation>This gateway does not keep delivery reports: Kannel posts them to the receiver, briosms reports without --poll.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="826"/>
        <source>Rapporti di consegna registrati: %1</source>
        <translation>Delivery reports recorded: %1</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="836"/>
        <source>Indirizzo non valido in Reports/Address: &quot;%1&quot;</source>
        <translation>Invalid address in Reports/Address: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="856"/>
        <source>In ascolto dei rapporti di consegna su %1, porta %2.</source>
        <translation>Listening for delivery reports on %1, port %2.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="927"/>
        <source>Per l&apos;aiuto: briosms --help</source>
        <translation>For help: briosms --help</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation type="vanished">Cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="661"/>
        <source>Invii programmati inoltrati: %1</source>
        <translation>Scheduled sends forwarded: %1</translation>
    </message>
    <message>
        <source>Il testo supera i %1 caratteri del messaggio.</source>
        <translation type="vanished">The text is longer than the message&apos;s %1 characters.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="684"/>
        <location filename="../src/ui/main/ComposePanel.cpp" line="319"/>
        <source>Numero già presente nell&apos;invio corrente, per evitare invii duplicati alla stessa persona non verrà aggiunto.</source>
        <translation>The number is already in the current send; to avoid sending twice to the same person it will not be added.</translation>
    </message>
    <message>
        <source>Uso: briosms [--gateway URL] [--settings FILE]            apre la finestra
     briosms send --to +393331234567 [--to ...] [--group NOME ...]
                  (--text TESTO | --text-file FILE | -) [--at &quot;gg-mm-aaaa hh:mm&quot;]
                  [--gateway URL] [--settings FILE]
     briosms send --due                                   inoltra gli invii differiti giunti all&apos;ora
     briosms contacts list [--group NOME]                 nome e numero, uno per riga
     briosms contacts export [--group NOME]               tutti i campi in CSV
     briosms history [N]                                  gli ultimi N invii (20), uno per riga:
                  data, gateway, destinatari, accettati, rifiutati, testo (separati da tabulazioni)

Il gateway: --gateway URL, altrimenti $BRIOSMS_GATEWAY, altrimenti Gateway/URL nelle impostazioni
(sandbox:, https://host/base, kannel://utente:password@host:porta, kannels://...). Una password
nell&apos;indirizzo non va scritta con --gateway. La password della rubrica si legge da
$BRIOSMS_DB_PASSWORD o dalla prima riga dello standard input, mai da un argomento.
I messaggi vanno sullo standard error.

Codici di uscita:
  0  fatto: il gateway ha accettato ogni messaggio
  1  riga di comando errata
  2  un controllo ha fermato l&apos;invio (destinatario, testo, data o gruppo): nulla è stato inviato
  3  impossibile aprire la rubrica (password errata o file illeggibile)
  4  il gateway non ha accettato l&apos;invio, o solo una parte (il messaggio dice quanti);
     ripetendo lo stesso invio si raggiungono solo i destinatari mancanti
  5  inviato, ma il gateway ha rifiutato uno o più numeri
</source>
        <translation type="vanished">Usage: briosms [--gateway URL] [--settings FILE]          opens the window
       briosms send --to +393331234567 [--to ...] [--group NAME ...]
                  (--text TEXT | --text-file FILE | -) [--at &quot;dd-mm-yyyy hh:mm&quot;]
                  [--gateway URL] [--settings FILE]
       briosms send --due                                 forwards the deferred sends whose time has come
       briosms contacts list [--group NAME]               name and number, one a line
       briosms contacts export [--group NAME]             every field as CSV
       briosms history [N]                                the last N sends (20), one a line:
                  date, gateway, recipients, accepted, refused, text (separated by tabs)

The gateway: --gateway URL, else $BRIOSMS_GATEWAY, else Gateway/URL in the settings
(sandbox:, https://host/base, kannel://user:password@host:port, kannels://...). A password
in the address must not be given with --gateway. The address book password is read from
$BRIOSMS_DB_PASSWORD or from the first line of standard input, never from an argument.
Messages go to standard error.

Exit codes:
  0  done: the gateway accepted every message
  1  wrong command line
  2  a check stopped the send (recipient, text, date or group): nothing was sent
  3  cannot open the address book (wrong password or unreadable file)
  4  the gateway did not accept the send, or only part of it (the message says how much);
     repeating the same send reaches only the recipients left out
  5  sent, but the gateway refused one or more numbers
</translation>
    </message>
    <message>
        <source>Comando non valido.</source>
        <translation type="vanished">Invalid command.</translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="63"/>
        <source>L&apos;account dell&apos;utente </source>
        <translation>The account of the user </translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="64"/>
        <source> è dimostrativo.
Per modificare il numero di mittente degli SMS è necessario 
aver acquistato almeno un pacchetto di messaggi SMS.</source>
        <translation> is a demo account.
To change the sender number of your SMS you need to 
have bought at least one SMS bundle.</translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="80"/>
        <source>Il credito residuo non è disponibile: il gateway non lo comunica.</source>
        <translation>The remaining credit is not available: the gateway does not report it.</translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="83"/>
        <source>Il tuo credito residuo è di: </source>
        <translation>Your remaining credit is: </translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="83"/>
        <source> SMS.</source>
        <translation> SMS.</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="30"/>
        <source>Testo (%1):</source>
        <translation>Text (%1):</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="31"/>
        <source>Testo (%1, %2 SMS):</source>
        <translation>Text (%1, %2 SMS):</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="41"/>
        <location filename="../src/gateway/GsmTextOnly.cpp" line="19"/>
        <source>“%1” alla posizione %2</source>
        <translation>“%1” at position %2</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="42"/>
        <source>Caratteri fuori dall&apos;alfabeto SMS: %1. Con questi caratteri un SMS contiene al massimo %2 caratteri invece di 160.</source>
        <translation>Characters outside the SMS alphabet: %1. With these characters an SMS holds at most %2 characters instead of 160.</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="73"/>
        <source>Annulla Compressione</source>
        <translation>Undo Compression</translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="21"/>
        <source>SMS da inviare: </source>
        <translation>SMS to send: </translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="26"/>
        <source>Totale Rubrica: </source>
        <translation>Address book total: </translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="27"/>
        <source> destinatari.</source>
        <translation> recipients.</translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="27"/>
        <source> destinatario.</source>
        <translation> recipient.</translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="80"/>
        <source> destinatari)</source>
        <translation> recipients)</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="33"/>
        <source>Invio in corso....</source>
        <translation>Sending....</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="133"/>
        <source>Attenzione non tutti i messaggi verranno inoltrati a causa di errori nei numeri di cellulare...</source>
        <translation>Warning: not every message will be forwarded, because of errors in the mobile numbers...</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="216"/>
        <source>Data errata.</source>
        <translation>Wrong date.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="221"/>
        <source>La data impostata è antecedente alla data attuale.</source>
        <translation>The date set is earlier than the current date.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="234"/>
        <source>Ora errata.</source>
        <translation>Wrong time.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="301"/>
        <source>Alcuni numeri digitati sono anche di contatti o gruppi scelti per l&apos;invio.</source>
        <translation>Some typed numbers also belong to contacts or groups chosen for this send.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="303"/>
        <source>I contatti e i gruppi programmati per l&apos;invio hanno nominativi in comune.</source>
        <translation>The contacts and groups chosen for this send have names in common.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="307"/>
        <source>
Per evitare invii duplicati alla stessa persona, la procedura
invierà soltanto %1 SMS, e dal tuo account verranno scalati
soltanto %1 SMS.</source>
        <translation>
To avoid sending twice to the same person, the procedure
will send only %1 SMS, and only %1 SMS will be
charged to your account.</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="714"/>
        <location filename="../src/compose/SendProcedure.cpp" line="246"/>
        <source>Nessun destinatario inserito.</source>
        <translation>No recipient entered.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="251"/>
        <source>Inserire il testo del testo messaggio.</source>
        <translation>Enter the text of the message.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="266"/>
        <source>E&apos; necessario inserire almeno un destinatario per l&apos;invio.</source>
        <translation>At least one recipient is needed to send.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="273"/>
        <source>Stai per inoltrare %1 SMS. L&apos;operazione non è reversibile. Desideri continuare?</source>
        <translation>You are about to send %1 SMS. This cannot be undone. Do you want to continue?</translation>
    </message>
    <message>
        <source>I gruppi programmati per l&apos;invio contengono nominativi in comune.
Per evitare invii duplicati alla stessa persona, la procedura
invierà soltanto %1 SMS, e dal tuo account verranno scalati
soltanto %1 SMS.</source>
        <translation type="vanished">The groups chosen for this send have names in common.
To avoid sending twice to the same person, only
%1 SMS will be sent, and only %1 SMS will be
taken from your account.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="332"/>
        <source>Il gateway non programma gli invii: BrioSMS terrà il messaggio e lo inoltrerà il %1, se sarà aperto (oppure con &quot;briosms send --due&quot;).</source>
        <translation>The gateway does not schedule sends: BrioSMS will keep the message and forward it on %1, if it is open then (or with &quot;briosms send --due&quot;).</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="337"/>
        <source>Connessione con il server terminata con successo.
Attenzione...uno o più messaggi non sono stati inoltrati causa errore nel numero di cellulare</source>
        <translation>The connection with the server ended successfully.
Warning... one or more messages were not forwarded because of an error in the mobile number</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="341"/>
        <source>Messaggio inoltrato con successo</source>
        <translation>Message forwarded successfully</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="355"/>
        <source>Di %1 destinatari su %2 non si sa se abbiano ricevuto questo messaggio in un invio interrotto (esito sconosciuto). Inviarlo anche a loro? Chi l&apos;ha già ricevuto lo riceverebbe due volte.</source>
        <translation>For %1 of %2 recipients nobody knows whether they received this message in an interrupted send (unknown outcome). Send it to them too? Whoever already received it would receive it twice.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="368"/>
        <source>Questo messaggio è già stato inoltrato a tutti i %1 destinatari in un invio interrotto: non viene inviato di nuovo.</source>
        <translation>This message was already sent to all %1 recipients in an interrupted send: it is not sent again.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="371"/>
        <source>Nessun destinatario da raggiungere: questo messaggio è già stato inoltrato a %1 destinatari su %2, gli altri hanno esito sconosciuto.</source>
        <translation>No recipient left to reach: this message was already sent to %1 of %2 recipients, the others have an unknown outcome.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="381"/>
        <source>Questo messaggio è già stato inoltrato a %1 destinatari su %2 in un invio interrotto: ora va soltanto ai %3 restanti.</source>
        <translation>This message was already forwarded to %1 recipients out of %2 in an interrupted send: now it goes only to the %3 left.</translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="393"/>
        <source>Inoltrati %1 messaggi su %2. Inviando di nuovo lo stesso messaggio, andrà soltanto ai destinatari che non l&apos;hanno ricevuto.</source>
        <translation>Forwarded %1 messages out of %2. Sending the same message again, it will go only to the recipients who have not received it.</translation>
    </message>
    <message>
        <location filename="../src/store/Book.cpp" line="36"/>
        <source>Oggetto non valido o non più impostato: database non aperto</source>
        <translation>Object not valid or no longer set: database not open</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="28"/>
        <source>Nessuna finestra disponibile</source>
        <translation>No window available</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="35"/>
        <source>Nessuna finestra di scelta file disponibile</source>
        <translation>No file chooser available</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="42"/>
        <source>Nessun avvio di programmi disponibile</source>
        <translation>No way to start programs available</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="57"/>
        <source>Errore generico nel funzionamento di BrioSMS ActiveX. Contattare il supporto tecnico.</source>
        <translation>General error in the working of BrioSMS ActiveX. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="59"/>
        <source>UserName o Password inserita errata. Riprovare.</source>
        <translation>Wrong user name or password. Try again.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="61"/>
        <source>Errore CGI. Sono stati passati parametri errati. Contattare il supporto tecnico.</source>
        <translation>CGI error. Wrong parameters were passed. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="63"/>
        <source>Credito SMS insufficiente. E&apos; necessario acquistare un nuovo pacchetto di SMS.</source>
        <translation>Not enough SMS credit. You need to buy a new SMS bundle.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="65"/>
        <source>Errore 28378. MaxQueue Error. Contattare il supporto tecnico.</source>
        <translation>Error 28378. MaxQueue Error. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="67"/>
        <source>La connessione ad Internet non è attiva. Connettersi e riprovare.</source>
        <translation>The Internet connection is not active. Connect and try again.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="69"/>
        <source>Uno o più numeri telefonici, del presente invio, risultano errati. Controllare Rubrica.</source>
        <translation>One or more phone numbers of this send are wrong. Check the address book.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="71"/>
        <source>La stringa del mittente è errata. Modificarla e riprovare.</source>
        <translation>The sender text is wrong. Change it and try again.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="73"/>
        <source>La data di invio è errata. Contattare il supporto tecnico.</source>
        <translation>The send date is wrong. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="75"/>
        <source>Il gateway Brionet ha segnalato un errore 28383. Contattare il supporto tecnico.</source>
        <translation>The Brionet gateway reported an error 28383. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="77"/>
        <source>L&apos;applicazione contiene un vcode errato. Contattare il supporto tecnico.</source>
        <translation>The application holds a wrong vcode. Contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="101"/>
        <source>Si è verificato l&apos;errore n. %1 - %2. Se l&apos;errore persiste, contattare il supporto tecnico.</source>
        <translation>Error no. %1 occurred - %2. If the error persists, contact technical support.</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="118"/>
        <source>Impossibile aprire il browser. Aprire a mano questo indirizzo:
%1</source>
        <translation>Cannot open the browser. Open this address by hand:
%1</translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="129"/>
        <source>Impossibile aprire il browser. Aprire a mano questo indirizzo, scrivendo la propria password al posto degli asterischi:
%1</source>
        <translation>Cannot open the browser. Open this address by hand, writing your password in place of the asterisks:
%1</translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayFactory.cpp" line="43"/>
        <source>La password del gateway non va scritta sulla riga di comando, dove è visibile a tutti: indicare l&apos;indirizzo in BRIOSMS_GATEWAY o nell&apos;impostazione Gateway/URL.</source>
        <translation>The gateway password must not be written on the command line, where everyone can see it: give the address in BRIOSMS_GATEWAY or in the Gateway/URL setting.</translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayFactory.cpp" line="107"/>
        <source>Indirizzo del gateway non valido in %1: &quot;%2&quot; (%3)</source>
        <translation>Invalid gateway address in %1: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <location filename="../src/gateway/GsmTextOnly.cpp" line="21"/>
        <source>Questo gateway accetta soltanto testi nell&apos;alfabeto SMS; nel messaggio ci sono %1. Nessun messaggio è stato inoltrato: sostituire quei caratteri (pulsante &quot;Sostituisci&quot;) e inviare di nuovo</source>
        <translation>This gateway accepts only texts in the SMS alphabet; the message contains %1. No message was forwarded: replace those characters (&quot;Replace&quot; button) and send again</translation>
    </message>
    <message>
        <location filename="../src/gateway/GsmTextOnly.cpp" line="34"/>
        <source>Il messaggio occupa %1 SMS; questo gateway ne unisce al massimo %2. Nessun messaggio è stato inoltrato: accorciare il testo</source>
        <translation>The message takes %1 SMS; this gateway joins at most %2. No message has been sent: shorten the text</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="121"/>
        <source>indirizzo malformato o porta non valida</source>
        <translation>malformed address or invalid port</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="123"/>
        <source>si usano sandbox:, https:// oppure http:// sul computer locale</source>
        <translation>use sandbox:, https:// or http:// on the local computer</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="125"/>
        <source>niente credenziali, parametri o frammenti nell&apos;indirizzo</source>
        <translation>no credentials, parameters or fragments in the address</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="127"/>
        <source>%1 va raggiunto con https: in chiaro è ammesso solo il computer locale</source>
        <translation>%1 must be reached with https: unencrypted is allowed only for the local computer</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="191"/>
        <source>Risposta del gateway non valida: %1</source>
        <translation>Invalid gateway reply: %1</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="194"/>
        <source>Il certificato del gateway %1 non è valido, la connessione è stata rifiutata (%2)</source>
        <translation>The certificate of the gateway %1 is not valid, the connection was refused (%2)</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="203"/>
        <source>Gateway %1 non raggiungibile: %2</source>
        <translation>Gateway %1 cannot be reached: %2</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="230"/>
        <source>Risposta del gateway non valida (JSON atteso)</source>
        <translation>Invalid gateway reply (JSON expected)</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="239"/>
        <source>Il gateway ha risposto %1</source>
        <translation>The gateway replied %1</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="255"/>
        <source>Risposta del gateway senza credito valido</source>
        <translation>Gateway reply without a valid credit</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="292"/>
        <location filename="../src/gateway/SandboxGateway.cpp" line="206"/>
        <source>Coda piena</source>
        <translation>Queue full</translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="425"/>
        <source>Risposta del gateway al commit non valida</source>
        <translation>Invalid gateway reply to the commit</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="57"/>
        <source>Kannel ha risposto %1: %2</source>
        <translation>Kannel replied %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="67"/>
        <source>Risposta che non viene da Kannel (%1): l&apos;esito dei messaggi è sconosciuto</source>
        <translation>An answer that does not come from Kannel (%1): the outcome of the messages is unknown</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="174"/>
        <source>intestazioni della risposta oltre %1 byte</source>
        <translation>reply headers over %1 bytes</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="182"/>
        <source>risposta non HTTP</source>
        <translation>not an HTTP reply</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="195"/>
        <source>risposta a pezzi non attesa</source>
        <translation>unexpected chunked reply</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="198"/>
        <location filename="../src/gateway/KannelGateway.cpp" line="205"/>
        <source>risposta oltre %1 byte</source>
        <translation>reply over %1 bytes</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="232"/>
        <source>Kannel %1: %2</source>
        <translation>Kannel %1: %2</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="278"/>
        <source>Indirizzo del gateway Kannel non valido (atteso kannel://utente:password@host:porta)</source>
        <translation>Invalid Kannel gateway address (expected kannel://user:password@host:port)</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="393"/>
        <source>Kannel non programma invii differiti</source>
        <translation>Kannel does not schedule deferred sends</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="482"/>
        <source>%1 (accettati %2 messaggi su %3, %4 con esito sconosciuto)</source>
        <translation>%1 (%2 of %3 messages accepted, %4 with unknown outcome)</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="488"/>
        <source>%1 (accettati %2 messaggi su %3)</source>
        <translation>%1 (%2 messages out of %3 accepted)</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="550"/>
        <source>Kannel %1 non ha risposto entro %2 secondi</source>
        <translation>Kannel %1 did not reply within %2 seconds</translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="226"/>
        <source>Kannel %1 non raggiungibile: %2</source>
        <translation>Kannel %1 cannot be reached: %2</translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="46"/>
        <source>Inserire il nome utente.</source>
        <translation>Enter the user name.</translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="50"/>
        <source>Inserire la password.</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="74"/>
        <source>Impossibile accedere. Controllare Username e Password e riprovare.</source>
        <translation>Cannot log in. Check the user name and password and try again.</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="66"/>
        <source>non è un file del gateway di prova</source>
        <translation>is not a test gateway file</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="90"/>
        <source>Il file del gateway di prova &quot;%1&quot; non può essere aperto (%2)</source>
        <translation>The test gateway file &quot;%1&quot; cannot be opened (%2)</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="177"/>
        <source>Credenziali rifiutate</source>
        <translation>Credentials refused</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="231"/>
        <source>Codice applicazione errato</source>
        <translation>Wrong application code</translation>
    </message>
    <message>
        <source>Data di invio errata</source>
        <translation type="vanished">Wrong send date</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="243"/>
        <location filename="../src/gateway/SandboxGateway.cpp" line="331"/>
        <source>Credito insufficiente</source>
        <translation>Not enough credit</translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="367"/>
        <source>Invio annullato prima della consegna: nessun messaggio è stato inoltrato</source>
        <translation>Send cancelled before the hand-over: no message was sent</translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="81"/>
        <source> contatto)</source>
        <translation> contact)</translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="81"/>
        <source> contatti)</source>
        <translation> contacts)</translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="13"/>
        <source>Versione %1.%2 Rev.%3</source>
        <translation>Version %1.%2 Rev.%3</translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="23"/>
        <source>Per sistemi %1 a %2 bit</source>
        <translation>For %2-bit %1 systems</translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="28"/>
        <source>Applicazione creata con
BrioSMS gateway ver. </source>
        <translation>Application built with
BrioSMS gateway ver. </translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="33"/>
        <source>non disponibile</source>
        <translation>not available</translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="39"/>
        <source>Qt %1, SQLCipher %2</source>
        <translation>Qt %1, SQLCipher %2</translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="44"/>
        <source>BrioSMS è distribuito gratuitamente, così com&apos;è, senza garanzie. Usa Qt (licenza LGPL v3) e SQLCipher (licenza BSD).</source>
        <translation>BrioSMS is distributed free of charge, as is, without warranty. It uses Qt (LGPL v3 licence) and SQLCipher (BSD licence).</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="109"/>
        <source>in coda</source>
        <translation>queued</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="111"/>
        <source>rifiutato (numero errato)</source>
        <translation>refused (wrong number)</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="113"/>
        <source>non inviato</source>
        <translation>not sent</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="115"/>
        <source>esito sconosciuto</source>
        <translation>unknown outcome</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="116"/>
        <source>non inoltrato</source>
        <translation>not forwarded</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="122"/>
        <source>in attesa: partirà il %1</source>
        <translation>waiting: will go on %1</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="127"/>
        <source>%1 in coda</source>
        <translation>%1 queued</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="131"/>
        <source>%1 con esito sconosciuto</source>
        <translation>%1 with unknown outcome</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="137"/>
        <source> (%1 SMS ciascuno)</source>
        <translation> (%1 SMS each)</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="148"/>
        <source>1 consegnato</source>
        <translation>1 delivered</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="148"/>
        <source>%1 consegnati</source>
        <translation>%1 delivered</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="150"/>
        <source>1 non consegnato</source>
        <translation>1 not delivered</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="150"/>
        <source>%1 non consegnati</source>
        <translation>%1 not delivered</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="152"/>
        <source>%1 in attesa</source>
        <translation>%1 waiting</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="155"/>
        <source>1 sconosciuto</source>
        <translation>1 unknown</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="155"/>
        <source>%1 sconosciuti</source>
        <translation>%1 unknown</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="210"/>
        <source>L&apos;invio non è più fra i messaggi inviati</source>
        <translation>The send is no longer among the sent messages</translation>
    </message>
    <message>
        <location filename="../src/main.cpp" line="129"/>
        <source>BrioSMS è già aperto con la rubrica di %1, ma non risponde.
Chiuderlo e riprovare.</source>
        <translation>BrioSMS is already open with the address book of %1, but does not answer.
Close it and try again.</translation>
    </message>
    <message>
        <location filename="../src/net/Http.cpp" line="67"/>
        <source>Conversione del testo da %1 a %2 non disponibile</source>
        <translation>Text conversion from %1 to %2 not available</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="231"/>
        <location filename="../src/net/HttpClient.cpp" line="254"/>
        <source>Risposta oltre %1 byte</source>
        <translation>Reply over %1 bytes</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="239"/>
        <source>Stato HTTP non valido</source>
        <translation>Invalid HTTP status</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="248"/>
        <source>Content-Length contraddittori</source>
        <translation>Contradictory Content-Length</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="252"/>
        <source>Intestazioni oltre %1 byte</source>
        <translation>Headers over %1 bytes</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="191"/>
        <source>Nessuna risposta completa entro %1 s</source>
        <translation>No complete reply within %1 s</translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="213"/>
        <source>Risposta non HTTP</source>
        <translation>Not an HTTP reply</translation>
    </message>
    <message>
        <location filename="../src/net/ServerServices.cpp" line="87"/>
        <source>E&apos; disponibile una nuova versione di BrioSMS, vuoi scaricarla ???</source>
        <translation>A new version of BrioSMS is available. Do you want to download it?</translation>
    </message>
    <message>
        <location filename="../src/net/ServerServices.cpp" line="130"/>
        <source>La lista dei prefissi telefonici disponibili e&apos; stata aggiornata.</source>
        <translation>The list of available phone prefixes has been updated.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="154"/>
        <source>nessun numero</source>
        <translation>no number</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="155"/>
        <source>testo non leggibile (byte non UTF-8)</source>
        <translation>unreadable text (bytes that are not UTF-8)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="163"/>
        <source>Il file ha più di %1 contatti: il limite di un&apos;importazione</source>
        <translation>The file has more than %1 contacts: the limit of one import</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="391"/>
        <source>Importazione completata.

Contatti importati: %1
Già presenti in rubrica: %2
Numeri non validi: %3</source>
        <translation>Import complete.

Contacts imported: %1
Already in the address book: %2
Invalid numbers: %3</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="397"/>
        <source>
Righe con testo non leggibile: %1</source>
        <translation>
Rows with unreadable text: %1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="399"/>
        <source>

L&apos;elenco dei contatti non importati è in:
%1</source>
        <translation>

The list of contacts not imported is in:
%1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="401"/>
        <source>

Non è stato possibile salvare l&apos;elenco dei contatti non importati.</source>
        <translation>

The list of contacts not imported could not be saved.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="27"/>
        <source>Nessuna riga di intestazione: colonne prese nell&apos;ordine Nominativo, Cellulare, Indirizzo, CAP, Città, Provincia, Regione, E-mail, Data di nascita, Sesso.</source>
        <translation>No header row: columns taken in the order Name, Mobile, Address, Postcode, City, Province, Region, E-mail, Date of birth, Sex.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="34"/>
        <source>Colonne riconosciute: %1.</source>
        <translation>Columns recognised: %1.</translation>
    </message>
    <message>
        <source>File: %1 (%2, separatore &apos;%3&apos;)</source>
        <translation type="vanished">File: %1 (%2, separator &apos;%3&apos;)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="46"/>
        <source>Nominativo</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="46"/>
        <source>Cellulare</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="46"/>
        <source>Indirizzo</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="47"/>
        <source>CAP</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="47"/>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="47"/>
        <source>Provincia</source>
        <translation>Province</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="48"/>
        <source>Regione</source>
        <translation>Region</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="48"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="48"/>
        <source>Data di nascita</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="49"/>
        <source>Sesso</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="72"/>
        <source>File: %1 (separatore &apos;%2&apos;)</source>
        <translation>File: %1 (separator &apos;%2&apos;)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="85"/>
        <source>Righe da importare: %1</source>
        <translation>Rows to import: %1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="87"/>
        <source> (le righe con byte che non sono UTF-8 saranno escluse ed elencate)</source>
        <translation> (rows with bytes that are not UTF-8 will be left out and listed)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="333"/>
        <source>Memoria insufficiente</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="366"/>
        <source>Il file non è un CSV valido: %1</source>
        <translation>The file is not a valid CSV: %1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="410"/>
        <location filename="../src/plugins-shipped/ImportRow.cpp" line="23"/>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="164"/>
        <source>Il file &apos;%1&apos; è troppo grande: il limite è di %2 MB</source>
        <translation>The file &apos;%1&apos; is too large: the limit is %2 MB</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="418"/>
        <location filename="../src/plugins-shipped/ImportRow.cpp" line="28"/>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="153"/>
        <source>Impossibile leggere il file &apos;%1&apos;: %2</source>
        <translation>Cannot read the file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="619"/>
        <source>Riga %1: le virgolette aperte in questa riga non si chiudono (un campo tra virgolette va a capo al più %2 volte)</source>
        <translation>Row %1: the quote opened in this row is never closed (a quoted field breaks its line at most %2 times)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="625"/>
        <source>Riga %1: un campo supera il limite di %2 KB</source>
        <translation>Row %1: a field exceeds the limit of %2 KB</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="628"/>
        <source>Riga %1: la riga supera il limite di %2 KB</source>
        <translation>Row %1: the row exceeds the limit of %2 KB</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="673"/>
        <source>Riga %1: il file contiene un byte NUL, che in un testo non può esserci</source>
        <translation>Row %1: the file contains a NUL byte, which no text may contain</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="704"/>
        <source>Riga %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/PluginProgram.cpp" line="51"/>
        <source>uso: %1 DATABASE [FILE...] [--batch]  (password su standard input)</source>
        <translation>usage: %1 DATABASE [FILE...] [--batch]  (password on standard input)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/PluginProgram.cpp" line="82"/>
        <source>Impossibile aprire le finestre del plug-in (%1): si può usare solo con --batch</source>
        <translation>Cannot open the plug-in&apos;s windows (%1): it can only be used with --batch</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/PluginProgram.cpp" line="63"/>
        <source>Si è verificato l&apos;errore n. %1 - %2.</source>
        <translation>Error no. %1 occurred - %2.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="141"/>
        <source>Scheda %1</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="403"/>
        <source>Scheda %1: supera il limite di %2 KB, senza contare foto e altri allegati</source>
        <translation>Card %1: exceeds the limit of %2 KB, not counting photos and other attachments</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="423"/>
        <source>Scheda %1: non è leggibile come vCard</source>
        <translation>Card %1: cannot be read as a vCard</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="430"/>
        <source>Scheda %1: il file finisce prima di END:VCARD</source>
        <translation>Card %1: the file ends before END:VCARD</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="434"/>
        <source>Il file &apos;%1&apos; non è un file vCard leggibile</source>
        <translation>The file &apos;%1&apos; is not a readable vCard file</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="29"/>
        <location filename="../src/plugins-shipped/export_book.cpp" line="49"/>
        <source>Contatti esportati: %1
File: %2</source>
        <translation>Contacts exported: %1
File: %2</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="36"/>
        <source>Esporta rubrica</source>
        <translation>Export Address Book</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="45"/>
        <source>File vCard (*.vcf)</source>
        <translation>vCard files (*.vcf)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="45"/>
        <source>File CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_csv.cpp" line="19"/>
        <source>Importa da CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_csv.cpp" line="23"/>
        <source>File CSV (*.csv *.txt);;Tutti i file (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Impossibile leggere il file &apos;%1&apos;</source>
        <translation type="vanished">Cannot read the file &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_vcard.cpp" line="16"/>
        <source>Importa da vCard</source>
        <translation>Import from vCard</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_vcard.cpp" line="20"/>
        <source>File vCard (*.vcf *.vcard);;Tutti i file (*)</source>
        <translation>vCard files (*.vcf *.vcard);;All files (*)</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="39"/>
        <source>&apos;%1&apos; non è una rubrica di BrioSMS 1.1.4 leggibile</source>
        <translation>&apos;%1&apos; is not a readable BrioSMS 1.1.4 address book</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="188"/>
        <source>Impossibile avviare il programma di lettura &apos;%1&apos;: %2</source>
        <translation>Cannot start the reader program &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="253"/>
        <source>Impossibile scrivere il file %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="258"/>
        <source>I seguenti contatti di BrioSMS 1.1.4 non sono stati <byte value="xd"/>
importati a causa di errori nel formato del numero di cellulare:</source>
        <translation>The following BrioSMS 1.1.4 contacts were not <byte value="xd"/>
imported because of errors in the mobile number format:</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="323"/>
        <source>I seguenti valori erano più lunghi del campo della rubrica e sono stati accorciati:</source>
        <translation>The following values were longer than the address book&apos;s field and have been shortened:</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="339"/>
        <source>Rubrica importata.</source>
        <translation>Address book imported.</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="340"/>
        <source>Totale contatti importati: %1</source>
        <translation>Total contacts imported: %1</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="342"/>
        <source>1 duplicato non importato</source>
        <translation>1 duplicate not imported</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="344"/>
        <source>%1 duplicati non importati</source>
        <translation>%1 duplicates not imported</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="346"/>
        <source>1 numero errato non importato</source>
        <translation>1 wrong number not imported</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="348"/>
        <source>%1 numeri errati non importati</source>
        <translation>%1 wrong numbers not imported</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="350"/>
        <source>1 valore accorciato alla dimensione del campo</source>
        <translation>1 value shortened to the field&apos;s size</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="352"/>
        <source>%1 valori accorciati alla dimensione del campo</source>
        <translation>%1 values shortened to the field&apos;s size</translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="355"/>
        <source>Consultare il file %1 per vedere la lista degli errori</source>
        <translation>See the file %1 for the list of errors</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="39"/>
        <source>Il plugin &apos;%1&apos; indica un programma fuori dalla cartella Plugins</source>
        <translation>The plugin &apos;%1&apos; names a program outside the Plugins folder</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="169"/>
        <source>il programma &quot;%1&quot; non esiste</source>
        <translation>the program &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="170"/>
        <source>il programma &quot;%1&quot; non è eseguibile</source>
        <translation>the program &quot;%1&quot; is not executable</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="171"/>
        <source>il sistema non ha potuto avviare &quot;%1&quot;</source>
        <translation>the system could not start &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="172"/>
        <source>Impossibile avviare il plugin &apos;%1&apos;: %2. (dettaglio: %3)</source>
        <translation>Cannot start the plug-in &apos;%1&apos;: %2. (detail: %3)</translation>
    </message>
    <message>
        <source>Impossibile avviare il plugin &apos;%1&apos;: %2</source>
        <translation type="vanished">Cannot start the plugin &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="189"/>
        <source>Il plugin &apos;%1&apos; si è interrotto in modo anomalo</source>
        <translation>The plugin &apos;%1&apos; stopped abnormally</translation>
    </message>
    <message>
        <location filename="../src/store/BookFile.cpp" line="46"/>
        <source>Impossibile creare la rubrica &apos;%1&apos;: %2</source>
        <translation>Cannot create the address book &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/store/BookFile.cpp" line="56"/>
        <source>Impossibile creare la rubrica &apos;%1&apos;</source>
        <translation>Cannot create the address book &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="259"/>
        <source>Il testo contiene un carattere nullo, che non è ammesso</source>
        <translation>The text contains a null character, which is not allowed</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="264"/>
        <source>Il testo contiene un carattere non valido</source>
        <translation>The text contains an invalid character</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="294"/>
        <source>Impossibile apportare le modifiche richieste alla tabella: verrebbero creati valori duplicati nell&apos;indice o nella chiave primaria</source>
        <translation>The requested changes to the table cannot be made: they would create duplicate values in the index or the primary key</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="298"/>
        <source>Campo troppo piccolo per la quantità di dati che si è tentato di aggiungere</source>
        <translation>The field is too small for the amount of data you tried to add</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="300"/>
        <source>Il campo deve contenere un valore</source>
        <translation>The field must hold a value</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="305"/>
        <source> (dettaglio: %1)</source>
        <translation> (detail: %1)</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="309"/>
        <source>La rubrica è in sola lettura: il file, la sua cartella o i file accanto che ne tengono le modifiche non si possono scrivere</source>
        <translation>The address book is read-only: the file, its folder or the files beside it that hold its changes cannot be written</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="313"/>
        <source>Il disco è pieno: la rubrica non può essere scritta</source>
        <translation>The disk is full: the address book cannot be written</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="315"/>
        <source>Il sistema non è riuscito a leggere o scrivere il disco</source>
        <translation>The system failed to read or write the disk</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="317"/>
        <source>Il file della rubrica è danneggiato</source>
        <translation>The address book file is damaged</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="320"/>
        <source>&apos;%1&apos; non è un percorso valido o il file non è accessibile</source>
        <translation>&apos;%1&apos; is not a valid path or the file cannot be reached</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="323"/>
        <source>Formato di database non riconosciuto o password errata</source>
        <translation>Database format not recognised, or wrong password</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="327"/>
        <location filename="../src/store/Database.cpp" line="510"/>
        <source>Il database è bloccato da un altro programma</source>
        <translation>The database is locked by another program</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="329"/>
        <source>Errore del database</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Errore del database: %1</source>
        <translation type="vanished">Database error: %1</translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="771"/>
        <source>Elemento &apos;%1&apos; non trovato nell&apos;insieme</source>
        <translation>Item &apos;%1&apos; not found in the collection</translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="28"/>
        <source>Errore del disco (%1 di &apos;%2&apos;): %3</source>
        <translation>Disk error (%1 of &apos;%2&apos;): %3</translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="54"/>
        <source>Errore del disco (creazione di &apos;%1&apos;): %2</source>
        <translation>Disk error (creation of &apos;%1&apos;): %2</translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="82"/>
        <source>Errore del database: la copia cifrata non corrisponde (%1)</source>
        <translation>Database error: the encrypted copy does not match (%1)</translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="156"/>
        <source>La modifica della password non è stata completata e la rubrica &apos;%1&apos; non può essere riaperta: chiudere BrioSMS e riavviarlo</source>
        <translation>The password change was not completed and the address book &apos;%1&apos; cannot be reopened: close BrioSMS and restart it</translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="200"/>
        <source>Il database è aperto da un altro programma</source>
        <translation>The database is open in another program</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="114"/>
        <source>Modifica</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="114"/>
        <source>&amp;Inserisci</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="179"/>
        <source>Sono necessari almeno il numero di cellulare ed il nome del contatto.</source>
        <translation>At least the contact&apos;s mobile number and name are needed.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="184"/>
        <source>Data di nascita errata.</source>
        <translation>Wrong date of birth.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="218"/>
        <source>Il numero di cellulare corrisponde già al contatto </source>
        <translation>The mobile number already belongs to the contact </translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="41"/>
        <source>&amp;Escludi dall&apos;invio</source>
        <translation>&amp;Remove from This Send</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="43"/>
        <source>&amp;Aggiungi all&apos;invio</source>
        <translation>&amp;Add to This Send</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="44"/>
        <source>&amp;Elimina Contatto</source>
        <translation>&amp;Delete Contact</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="46"/>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="47"/>
        <source>&amp;Proprietà Contatto</source>
        <translation>Contact &amp;Properties</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="185"/>
        <source>Si desidera cancellare definitivamente il contatto dalla rubrica?</source>
        <translation>Delete the contact from the address book for good?</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.cpp" line="97"/>
        <source>Vuoi eliminare il gruppo </source>
        <translation>Do you want to delete the group </translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.cpp" line="117"/>
        <source>Seleziona un gruppo.</source>
        <translation>Select a group.</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="45"/>
        <source>&amp;Aggiungi a Gruppo</source>
        <translation>&amp;Add to Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="50"/>
        <source>&amp;Escludi da Gruppo</source>
        <translation>&amp;Remove from Group</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="251"/>
        <source>&amp;Ricerca Contatti</source>
        <translation>&amp;Find Contacts</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="269"/>
        <source>Il gruppo %1 è stato eliminato in un&apos;altra finestra: la finestra si chiude.</source>
        <translation>The group %1 was deleted in another window: this window closes.</translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="70"/>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="83"/>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="258"/>
        <source>Tutta la rubrica</source>
        <translation>Whole address book</translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="70"/>
        <source>Solo in rubrica</source>
        <translation>Only in the address book</translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="74"/>
        <source>Gruppo %1 e rubrica</source>
        <translation>Group %1 and address book</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.cpp" line="89"/>
        <source>Gruppo già esistente!</source>
        <translation>The group already exists!</translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.cpp" line="95"/>
        <source>Impossibile copiare da </source>
        <translation>Cannot copy from </translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="192"/>
        <source>Guida di BrioSMS - </source>
        <translation>BrioSMS Help - </translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="28"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="29"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="30"/>
        <source>Testo</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="31"/>
        <source>Destinatari</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="32"/>
        <source>Esito</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="33"/>
        <source>Consegna</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="229"/>
        <source>Eliminare l&apos;invio scelto dai messaggi inviati?</source>
        <translation>Delete the chosen send from the sent messages?</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="230"/>
        <source>Eliminare i %1 invii scelti dai messaggi inviati?</source>
        <translation>Delete the %1 chosen sends from the sent messages?</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="243"/>
        <source>Eliminare dai messaggi inviati tutti gli invii precedenti al %1?</source>
        <translation>Delete from the sent messages every send before %1?</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="250"/>
        <source>Eliminato 1 invio.</source>
        <translation>1 send deleted.</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="251"/>
        <source>Eliminati %1 invii.</source>
        <translation>%1 sends deleted.</translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="262"/>
        <source>Il messaggio in preparazione sarà sostituito da questo invio (stesso testo, stessi destinatari). Continuare?</source>
        <translation>The message being prepared will be replaced by this send (same text, same recipients). Continue?</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="82"/>
        <source>Impossibile leggere la rubrica di BrioSMS 1.1.4</source>
        <translation>Cannot read the BrioSMS 1.1.4 address book</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="86"/>
        <source>Errore generico: %1 - %2</source>
        <translation>General error: %1 - %2</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="92"/>
        <source>La rubrica da importare è vuota.</source>
        <translation>The address book to import is empty.</translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewaySession.cpp" line="109"/>
        <location filename="../src/gateway/GatewaySession.cpp" line="126"/>
        <location filename="../src/gateway/GatewaySession.cpp" line="154"/>
        <location filename="../src/ui/login/LoginWindow.cpp" line="88"/>
        <location filename="../src/ui/login/LoginWindow.cpp" line="102"/>
        <source>Controllo del gateway non disponibile</source>
        <translation>Gateway control not available</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.cpp" line="144"/>
        <source>Attendere prego, connessione...</source>
        <translation>Please wait, connecting...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="115"/>
        <source>Invii differiti inoltrati</source>
        <translation>Deferred sends forwarded</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="120"/>
        <source>Invii differiti in attesa: %1</source>
        <translation>Deferred sends waiting: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.cpp" line="71"/>
        <location filename="../src/ui/main/ComposePanel.cpp" line="73"/>
        <source>&amp;Elimina da invio corrente</source>
        <translation>&amp;Remove from Current Send</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="157"/>
        <source>Credito residuo: </source>
        <translation>Remaining credit: </translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="79"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="158"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="292"/>
        <source>Utente: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="80"/>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="272"/>
        <source>Desideri annullare il messaggio corrente e prepararne uno nuovo?</source>
        <translation>Do you want to discard the current message and prepare a new one?</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="290"/>
        <source>Credito residuo: —</source>
        <translation>Remaining credit: —</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="291"/>
        <source>Credito residuo: %1 SMS</source>
        <translation>Remaining credit: %1 SMS</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="293"/>
        <source>Altro &amp;Utente</source>
        <translation>Other &amp;User</translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.cpp" line="342"/>
        <source>Il gruppo </source>
        <translation>The group </translation>
    </message>
    <message>
        <location filename="../src/ui/main/ComposePanel.cpp" line="343"/>
        <source> non contiene contatti. Impossibile aggiungerlo alla lista dei destinatari.</source>
        <translation> has no contacts. It cannot be added to the list of recipients.</translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="31"/>
        <source>© ZTQ. Tutti i diritti riservati.</source>
        <translation>© ZTQ. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="34"/>
        <source>Sito del marchio</source>
        <translation>Brand website</translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="35"/>
        <source>Sito dell&apos;azienda</source>
        <translation>Company website</translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.cpp" line="18"/>
        <source>Installa nuova Fonti Dati</source>
        <translation>Install New Data Sources</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="104"/>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="107"/>
        <source>Impossibile scrivere il file &apos;%1&apos;</source>
        <translation>Cannot write the file &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.h" line="36"/>
        <source>Comprimi SMS</source>
        <translation>Compress SMS</translation>
    </message>
    <message>
        <location filename="../src/compose/SendLock.cpp" line="36"/>
        <source>Impossibile creare il file di blocco degli invii &quot;%1&quot;: %2</source>
        <translation>Cannot create the lock file of the sends &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/compose/SendLock.cpp" line="44"/>
        <source>Impossibile bloccare il file degli invii &quot;%1&quot;: %2</source>
        <translation>Cannot lock the file of the sends &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/compose/SendLock.cpp" line="50"/>
        <source>Un altro invio da questa cartella dati è ancora in corso: riprovare quando sarà terminato</source>
        <translation>Another send from this data folder is still running: try again once it has finished</translation>
    </message>
    <message>
        <location filename="../src/compose/SendLock.cpp" line="57"/>
        <source>Un altro invio da questa cartella dati è in corso: attendo che termini...</source>
        <translation>Another send from this data folder is running: waiting for it to finish...</translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayPassword.cpp" line="84"/>
        <source>La password del gateway è nel portachiavi del desktop.</source>
        <translation>The gateway&apos;s password is in the desktop keyring.</translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayPassword.cpp" line="86"/>
        <source>La password del gateway è nel file delle impostazioni, leggibile solo dall&apos;utente: nessun portachiavi del desktop risponde.</source>
        <translation>The gateway&apos;s password is in the settings file, readable by the user only: no desktop keyring answers.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ImportRow.cpp" line="17"/>
        <source>Il file &apos;%1&apos; non esiste</source>
        <translation>The file &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ImportRow.cpp" line="21"/>
        <source>&apos;%1&apos; non è un file normale: si importa solo da un file</source>
        <translation>&apos;%1&apos; is not a regular file: imports read only from a file</translation>
    </message>
    <message>
        <location filename="../src/settings/Settings.cpp" line="106"/>
        <source>&quot;%1&quot; non è un file normale (è una cartella o un dispositivo): non può fare da file delle impostazioni, e non è stato né letto né modificato.</source>
        <translation>&quot;%1&quot; is not a regular file (it is a folder or a device): it cannot be the settings file, and it was neither read nor changed.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="99"/>
        <source>Risposta del server CardDAV senza indirizzo</source>
        <translation>A reply of the CardDAV server without an address</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="111"/>
        <source>Risposta del server CardDAV non leggibile (XML): %1</source>
        <translation>Unreadable reply of the CardDAV server (XML): %1</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="178"/>
        <source>Il server CardDAV %1 non risponde come dovrebbe: %2</source>
        <translation>The CardDAV server %1 does not answer as it should: %2</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="190"/>
        <source>Il server CardDAV %1 rifiuta l&apos;accesso (%2): nome utente o password errati, o rubrica non consentita a questo utente.</source>
        <translation>The CardDAV server %1 refuses access (%2): wrong user name or password, or an address book this user may not use.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="196"/>
        <source>La scheda è cambiata sul server nel frattempo (412): %1</source>
        <translation>The card changed on the server meanwhile (412): %1</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="197"/>
        <source>Il server CardDAV ha risposto %1 a %2 %3</source>
        <translation>The CardDAV server answered %1 to %2 %3</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="247"/>
        <source>Il server %1 non indica le rubriche dell&apos;utente: scrivere l&apos;indirizzo della rubrica.</source>
        <translation>The server %1 does not tell the user&apos;s address books: write the address book&apos;s address.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavClient.cpp" line="294"/>
        <source>Il server CardDAV non ha dato il segno di sincronizzazione</source>
        <translation>The CardDAV server gave no sync token</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="158"/>
        <source>Nessun server CardDAV impostato: indicarne l&apos;indirizzo in CardDAV/URL.</source>
        <translation>No CardDAV server set: give its address in CardDAV/URL.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="164"/>
        <source>L&apos;indirizzo del server CardDAV in CardDAV/URL non è valido: serve un indirizzo che inizi con https:// o http://.</source>
        <translation>The CardDAV server address in CardDAV/URL is not valid: it must start with https:// or http://.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="190"/>
        <source>L&apos;utente non ha rubriche sul server CardDAV %1.</source>
        <translation>The user has no address books on the CardDAV server %1.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="193"/>
        <source>Scegliere la rubrica in CardDAV/AddressBook tra: %1</source>
        <translation>Choose the address book in CardDAV/AddressBook among: %1</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="199"/>
        <source>Rubrica: %1 aggiunti, %2 modificati, %3 eliminati.</source>
        <translation>Address book: %1 added, %2 changed, %3 deleted.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="200"/>
        <source>Server: %1 aggiunti, %2 modificati, %3 eliminati.</source>
        <translation>Server: %1 added, %2 changed, %3 deleted.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="205"/>
        <source>%1 contatti già in rubrica collegati alle schede del server con lo stesso numero.</source>
        <translation>%1 contacts already in the address book linked to the server&apos;s cards with the same number.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="207"/>
        <source>%1 schede senza un numero di cellulare valido restano solo sul server.</source>
        <translation>%1 cards without a valid mobile number stay on the server only.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="230"/>
        <source>Sincronizzazione interrotta: quanto già fatto resta, il resto alla prossima.</source>
        <translation>Sync stopped: what is done stays, the rest at the next sync.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="314"/>
        <source>Conflitto su &quot;%1&quot; (%2): %3; tenuta la versione del server, la copia locale è salvata tra le copie di conflitto.</source>
        <translation>Conflict on &quot;%1&quot; (%2): %3; the server&apos;s version is kept, the local copy is saved among the conflict copies.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="335"/>
        <source>eliminato sul server, modificato qui</source>
        <translation>deleted on the server, changed here</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="372"/>
        <source>Scheda %1 lasciata sul server: %2</source>
        <translation>Card %1 left on the server: %2</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="378"/>
        <source>modificato sia qui sia sul server</source>
        <translation>changed both here and on the server</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="403"/>
        <source>Scheda %1 lasciata sul server: il numero %2 è già di un&apos;altra scheda.</source>
        <translation>Card %1 left on the server: the number %2 already belongs to another card.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="430"/>
        <source>Scheda %1 lasciata sul server: il numero %2 è già di un altro contatto.</source>
        <translation>Card %1 left on the server: the number %2 already belongs to another contact.</translation>
    </message>
    <message>
        <location filename="../src/carddav/CardDavSync.cpp" line="513"/>
        <source>&quot;%1&quot; è cambiato sul server durante la sincronizzazione: sarà aggiornato alla prossima.</source>
        <translation>&quot;%1&quot; changed on the server during the sync: it will be updated at the next one.</translation>
    </message>
    <message>
        <location filename="../src/carddav/VCard.cpp" line="164"/>
        <location filename="../src/carddav/VCard.cpp" line="301"/>
        <source>Una scheda del server non è leggibile come vCard</source>
        <translation>A card of the server cannot be read as a vCard</translation>
    </message>
    <message>
        <location filename="../src/history/DeliveryReports.cpp" line="65"/>
        <source>consegnato</source>
        <translation>delivered</translation>
    </message>
    <message>
        <location filename="../src/history/DeliveryReports.cpp" line="67"/>
        <source>non consegnato</source>
        <translation>not delivered</translation>
    </message>
    <message>
        <location filename="../src/history/DeliveryReports.cpp" line="69"/>
        <source>in attesa</source>
        <translation>waiting</translation>
    </message>
    <message>
        <location filename="../src/history/DeliveryReports.cpp" line="71"/>
        <source>sconosciuto</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location filename="../src/history/ReportReceiver.cpp" line="286"/>
        <source>Impossibile ricevere i rapporti di consegna su %1, porta %2: %3</source>
        <translation>Cannot receive delivery reports on %1, port %2: %3</translation>
    </message>
    <message>
        <location filename="../src/store/Schema.cpp" line="263"/>
        <source>La rubrica &apos;%1&apos; è stata scritta da una versione più recente di BrioSMS (formato %2; questa versione conosce fino al formato %3). Non viene aperta né modificata: aggiornare BrioSMS per usarla.</source>
        <translation>The address book &apos;%1&apos; was written by a newer version of BrioSMS (format %2; this version knows formats up to %3). It is neither opened nor changed: update BrioSMS to use it.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="110"/>
        <source>il server CardDAV non risponde (rete assente o server spento).</source>
        <translation>the CardDAV server does not answer (no network, or the server is off).</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="113"/>
        <source>il server CardDAV rifiuta il nome utente o la password.</source>
        <translation>the CardDAV server refuses the user name or the password.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="116"/>
        <source>una scheda è cambiata sul server durante la sincronizzazione; riprovare.</source>
        <translation>a card changed on the server during the sync; try again.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="119"/>
        <source>il server ha dato una risposta che non è quella di un server CardDAV.</source>
        <translation>the server gave a reply that is not a CardDAV server&apos;s.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="122"/>
        <source>l&apos;account CardDAV non è impostato del tutto (Opzioni).</source>
        <translation>the CardDAV account is not fully set (Options).</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="125"/>
        <source>errore della rubrica.</source>
        <translation>address book error.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="128"/>
        <source>Sincronizzazione della rubrica non riuscita: %1
Le modifiche già applicate restano, la rubrica è coerente.

Dettaglio: %2</source>
        <translation>Address book sync failed: %1
The changes already applied stay; the address book is consistent.

Detail: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="202"/>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="233"/>
        <source>Sincronizzazione della rubrica: %1 di %2 schede...</source>
        <translation>Syncing the address book: %1 of %2 cards...</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="215"/>
        <source>Una sincronizzazione della rubrica è già in corso.</source>
        <translation>An address book sync is already running.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="219"/>
        <source>La rubrica non è aperta: sincronizzazione non possibile.</source>
        <translation>The address book is not open: it cannot be synced.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="222"/>
        <source>Collegamento al server CardDAV...</source>
        <translation>Connecting to the CardDAV server...</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="222"/>
        <source>&amp;Interrompi</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="224"/>
        <source>Sincronizza rubrica</source>
        <translation>Sync Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="242"/>
        <source>Interruzione dopo il blocco di schede in corso...</source>
        <translation>Stopping after the batch of cards under way...</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="263"/>
        <source>Sincronizzazione interrotta: le modifiche già applicate restano, la rubrica è coerente; il resto alla prossima sincronizzazione.</source>
        <translation>Sync stopped: the changes already applied stay and the address book is consistent; the rest at the next sync.</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="266"/>
        <source>Sincronizzazione della rubrica completata.

%1</source>
        <translation>Address book sync completed.

%1</translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/BookSync.cpp" line="283"/>
        <source>Rubrica sincronizzata alle %1</source>
        <translation>Address book synced at %1</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="120"/>
        <source>(l&apos;unica dell&apos;utente)</source>
        <translation>(the user&apos;s only one)</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="133"/>
        <source>Indicare l&apos;utente del server CardDAV insieme alla password.</source>
        <translation>Give the CardDAV server&apos;s user together with the password.</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="148"/>
        <source>L&apos;indirizzo del server CardDAV non è valido: %1</source>
        <translation>The CardDAV server&apos;s address is not valid: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="180"/>
        <source>Scrivere l&apos;indirizzo del server CardDAV.</source>
        <translation>Write the CardDAV server&apos;s address.</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="191"/>
        <source>Ricerca delle rubriche non riuscita.

Dettaglio: %1</source>
        <translation>Finding the address books failed.

Detail: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.cpp" line="195"/>
        <source>L&apos;utente non ha rubriche su questo server.</source>
        <translation>The user has no address books on this server.</translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/PhoneNumbers.cpp" line="71"/>
        <source>Impossibile caricare la lettura dei numeri di telefono: %1</source>
        <translation>Cannot load the reading of phone numbers: %1</translation>
    </message>
</context>
<context>
    <name>frmImportBRIO1</name>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="14"/>
        <source>Importazione rubrica</source>
        <translation>Address Book Import</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="20"/>
        <source>Percorso della rubrica di BrioSMS 1.1.4</source>
        <translation>Path of the BrioSMS 1.1.4 address book</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="40"/>
        <source>&amp;Cerca...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="47"/>
        <source>Avanzamento dell&apos;importazione</source>
        <translation>Import progress</translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="63"/>
        <source>&amp;Importa</source>
        <translation>&amp;Import</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="6"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="14"/>
        <source>&amp;Nome utente:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="27"/>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="44"/>
        <source>&amp;Salva la password</source>
        <translation>&amp;Save the password</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="71"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="81"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="102"/>
        <source>Non possiedi un account?</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="109"/>
        <source>Registrati adesso!</source>
        <translation>Sign up now!</translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="127"/>
        <source>Apre la pagina di registrazione nel browser</source>
        <translation>Opens the sign-up page in the browser</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="16"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="29"/>
        <source>&amp;Rubrica</source>
        <translation>Address &amp;Book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="42"/>
        <source>&amp;Messaggi</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="55"/>
        <source>Ac&amp;quista</source>
        <translation>Bu&amp;y</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="63"/>
        <source>&amp;Plugins</source>
        <translation>&amp;Plugins</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="82"/>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="175"/>
        <source>Tutti i plugin installati...</source>
        <translation>All installed plugins...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="183"/>
        <source>Plugin0</source>
        <translation>Plugin0</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="191"/>
        <source>Plugin1</source>
        <translation>Plugin1</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="199"/>
        <source>Plugin2</source>
        <translation>Plugin2</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="207"/>
        <source>Plugin3</source>
        <translation>Plugin3</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="215"/>
        <source>Plugin4</source>
        <translation>Plugin4</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="223"/>
        <source>Plugin5</source>
        <translation>Plugin5</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="231"/>
        <source>Plugin6</source>
        <translation>Plugin6</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="239"/>
        <source>Plugin7</source>
        <translation>Plugin7</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="247"/>
        <source>Plugin8</source>
        <translation>Plugin8</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="255"/>
        <source>Plugin9</source>
        <translation>Plugin9</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="263"/>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="266"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="271"/>
        <source>&amp;Login</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="276"/>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="281"/>
        <source>&amp;Invia...</source>
        <translation>&amp;Send...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="284"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="289"/>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="294"/>
        <source>&amp;Inserisci contatti</source>
        <translation>&amp;Add Contacts</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="299"/>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="302"/>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="307"/>
        <source>&amp;Gruppi</source>
        <translation>&amp;Groups</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="312"/>
        <source>Importa &amp;dati esterni...</source>
        <translation>Import &amp;External Data...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="317"/>
        <source>I&amp;mporta rubrica BrioSMS 1.1</source>
        <translation>I&amp;mport BrioSMS 1.1 Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="327"/>
        <source>&amp;Sincronizza rubrica</source>
        <translation>&amp;Sync Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="332"/>
        <source>&amp;Inviati</source>
        <translation>&amp;Sent</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="337"/>
        <source>&amp;Differiti</source>
        <translation>&amp;Deferred</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="342"/>
        <source>&amp;Errori</source>
        <translation>&amp;Errors</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="352"/>
        <source>&amp;Storico invii...</source>
        <translation>Send &amp;History...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="355"/>
        <source>Messaggi inviati da questo computer</source>
        <translation>Messages sent from this computer</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="360"/>
        <source>&amp;Numero Mittente</source>
        <translation>Sender &amp;Number</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="365"/>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="370"/>
        <source>Verifica &amp;credito</source>
        <translation>Check &amp;Credit</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="375"/>
        <source>&amp;Acquista SMS</source>
        <translation>&amp;Buy SMS</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="380"/>
        <source>&amp;Listino SMS</source>
        <translation>SMS &amp;Price List</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="385"/>
        <source>Sc&amp;arica plugin</source>
        <translation>&amp;Download Plugins</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="390"/>
        <source>&amp;Sommario</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="395"/>
        <source>&amp;Cerca</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="400"/>
        <source>Sup&amp;porto Tecnico</source>
        <translation>Technical Su&amp;pport</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="405"/>
        <source>&amp;Informazioni su...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="410"/>
        <source>Nuovo</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="413"/>
        <source>Crea nuovo SMS</source>
        <translation>Create a new SMS</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="418"/>
        <source>Rubrica</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="421"/>
        <source>Apre la Rubrica</source>
        <translation>Opens the address book</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="426"/>
        <source>Gruppi</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="429"/>
        <source>Gestione dei Gruppi</source>
        <translation>Group management</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="434"/>
        <source>Invia</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="437"/>
        <source>Invia SMS</source>
        <translation>Send SMS</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="442"/>
        <source>Comprimi</source>
        <translation>Compress</translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="445"/>
        <source>Comprimi SMS</source>
        <translation>Compress SMS</translation>
    </message>
</context>
<context>
    <name>frmModificaPassword</name>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="6"/>
        <source>Modifica Password Rubrica</source>
        <translation>Change Address Book Password</translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="14"/>
        <source>Inserisci Password:</source>
        <translation>Enter password:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="31"/>
        <source>Conferma Password:</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="68"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="78"/>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>frmOpzioni</name>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="6"/>
        <source>Opzioni</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="20"/>
        <source>Rubrica</source>
        <translation>Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="26"/>
        <source>Svuota &amp;Rubrica</source>
        <translation>&amp;Empty Address Book</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="33"/>
        <source>Elimina tutti i contatti memorizzati in rubrica, inoltre cancella tutte le liste create</source>
        <translation>Deletes every contact stored in the address book, and every list created as well</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="43"/>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="50"/>
        <source>Permette di specificare una password per proteggere la rubrica</source>
        <translation>Lets you set a password that protects the address book</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="63"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="69"/>
        <source>Connessione protetta (&amp;TLS) con il server del servizio</source>
        <translation>Secure connection (&amp;TLS) with the service&apos;s server</translation>
    </message>
    <message>
        <source>Connessione &amp;protetta (TLS) con il server del servizio</source>
        <translation type="vanished">&amp;Secure connection (TLS) with the service&apos;s server</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="76"/>
        <source>Attenzione: senza TLS il nome utente e la password dell&apos;account viaggiano in chiaro e chiunque sulla rete può leggerli.</source>
        <translation>Warning: without TLS the account&apos;s user name and password travel unencrypted, and anyone on the network can read them.</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="89"/>
        <source>Rubrica condivisa (CardDAV)</source>
        <translation>Shared address book (CardDAV)</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="95"/>
        <source>&amp;Indirizzo:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="105"/>
        <source>https://server.example/ oppure l&apos;indirizzo della rubrica</source>
        <translation>https://server.example/ or the address book&apos;s address</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="112"/>
        <source>&amp;Utente:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="125"/>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="142"/>
        <source>Ru&amp;brica sul server:</source>
        <translation>Address &amp;book on the server:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="155"/>
        <source>&amp;Cerca rubriche</source>
        <translation>&amp;Find address books</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="162"/>
        <source>Sincronizza ogni (&amp;minuti):</source>
        <translation>Sync every (&amp;minutes):</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="172"/>
        <source>solo a richiesta</source>
        <translation>on demand only</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="182"/>
        <source>Con 0 la rubrica si sincronizza solo dal menu Rubrica, Sincronizza rubrica. La password resta nel portachiavi del desktop. Le modifiche valgono con OK.</source>
        <translation>With 0 the address book syncs only from the menu Address Book, Sync Address Book. The password stays in the desktop keyring. The changes apply with OK.</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="195"/>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="201"/>
        <source>&amp;Lingua:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="212"/>
        <source>Come il desktop</source>
        <translation>Same as the desktop</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="230"/>
        <source>La lingua scelta vale dal prossimo avvio di BrioSMS.</source>
        <translation>The chosen language takes effect from the next start of BrioSMS.</translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="261"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="6"/>
        <source>Password Rubrica</source>
        <translation>Address Book Password</translation>
    </message>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="12"/>
        <source>Inserire la password per accedere alla Rubrica:</source>
        <translation>Enter the password to open the address book:</translation>
    </message>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
