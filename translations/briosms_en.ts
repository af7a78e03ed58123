<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="6"/>
        <source>Informazioni su...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="12"/>
        <source>Powered by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.ui" line="78"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="5"/>
        <source>Contatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="11"/>
        <source>Nominativo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="22"/>
        <source>Numero cellulare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="33"/>
        <source>Prefisso internazionale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="34"/>
        <source>+39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="40"/>
        <source>Prefisso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="41"/>
        <source>Pref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="42"/>
        <source>320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="43"/>
        <source>328</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="44"/>
        <source>329</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="45"/>
        <source>330</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="46"/>
        <source>333</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="47"/>
        <source>334</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="48"/>
        <source>335</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="49"/>
        <source>336</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="50"/>
        <source>337</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="51"/>
        <source>338</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="52"/>
        <source>339</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="53"/>
        <source>340</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="54"/>
        <source>346</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="55"/>
        <source>347</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="56"/>
        <source>348</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="57"/>
        <source>349</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="58"/>
        <source>360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="59"/>
        <source>366</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="60"/>
        <source>368</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="61"/>
        <source>380</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="62"/>
        <source>388</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="63"/>
        <source>389</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="69"/>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="86"/>
        <source>Indirizzo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="97"/>
        <source>Cap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="108"/>
        <source>Citta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="119"/>
        <source>Prov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="130"/>
        <source>Regione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="141"/>
        <source>e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="152"/>
        <source>Data di nascita:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="158"/>
        <source>99-99-9999;_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="163"/>
        <source>Sesso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="171"/>
        <source>&amp;Maschio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="176"/>
        <source>&amp;Femmina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="193"/>
        <source>Inserisci in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="211"/>
        <source>&amp;Elimina il contatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="222"/>
        <source>&amp;Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.ui" line="228"/>
        <source>&amp;Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactSearchWindow</name>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="5"/>
        <source>Trova Contatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="9"/>
        <source>Chiavi di Ricerca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="13"/>
        <source>Cerca in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="22"/>
        <source>Nominati&amp;vo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="31"/>
        <source>Ce&amp;llulare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="40"/>
        <source>Età: &amp;da</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="52"/>
        <source>&amp;a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="64"/>
        <source>anni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="69"/>
        <source>Città:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="78"/>
        <source>P&amp;rov.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="87"/>
        <source>Re&amp;gione:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="96"/>
        <source>e-&amp;mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="105"/>
        <source>Sesso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="111"/>
        <source>T&amp;utti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="112"/>
        <source>&amp;Femmina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="113"/>
        <source>Masc&amp;hio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="122"/>
        <source>Contatti trovati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="129"/>
        <source>&amp;Trova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="130"/>
        <source>&amp;Interrompi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="131"/>
        <source>Ca&amp;ncella Tutto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="132"/>
        <source>&amp;Seleziona Tutti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="133"/>
        <source>&amp;Elimina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="134"/>
        <source>&amp;Proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="136"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactSearchWindow.ui" line="137"/>
        <source>&amp;Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvPreviewDialog</name>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="6"/>
        <source>Importa da CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="20"/>
        <source>&amp;Anteprima delle prime righe, come lette dal file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="42"/>
        <source>&amp;Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.ui" line="48"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="6"/>
        <source>Esporta rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="10"/>
        <source>&amp;Contatti da esportare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="19"/>
        <source>Formato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="23"/>
        <source>File C&amp;SV (fogli di calcolo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="29"/>
        <source>File &amp;vCard 3.0 (rubriche e telefoni)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="44"/>
        <source>&amp;Esporta...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/ExportDialog.ui" line="50"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupManagementWindow</name>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="5"/>
        <source>Gestione Gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="9"/>
        <source>&amp;Gruppi Esistenti:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="22"/>
        <source>&amp;Nuovo gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="27"/>
        <source>&amp;Elimina gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="37"/>
        <source>&amp;Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="44"/>
        <source>Aggiungi contatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="48"/>
        <source>&amp;Seleziona da rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.ui" line="53"/>
        <source>&amp;Aggiungi a Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupMembersWindow</name>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="5"/>
        <source>Modifica Gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="11"/>
        <source>Gr&amp;uppo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="24"/>
        <source>Nuovo &amp;Gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="31"/>
        <source>&amp;Ricerca Contatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="36"/>
        <source>Contatti in Ru&amp;brica:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="42"/>
        <source>Contatti &amp;nel Gruppo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="62"/>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="63"/>
        <source>Aggiungi il contatto al gruppo (Invio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="64"/>
        <source>Aggiungi al gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="70"/>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="71"/>
        <source>Aggiungi tutti i contatti elencati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="72"/>
        <source>Aggiungi tutti al gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="78"/>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="79"/>
        <source>Escludi il contatto dal gruppo (Canc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="80"/>
        <source>Escludi dal gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="86"/>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="87"/>
        <source>Escludi tutti i contatti dal gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="88"/>
        <source>Escludi tutti dal gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="110"/>
        <source>Rubri&amp;ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="115"/>
        <source>&amp;Proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.ui" line="125"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="9"/>
        <source>Guida di BrioSMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="16"/>
        <source>&amp;Indietro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="21"/>
        <source>&amp;Avanti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="31"/>
        <source>C&amp;hiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="43"/>
        <source>&amp;Sommario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="47"/>
        <source>Sommario della guida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="50"/>
        <source>Argomento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="56"/>
        <source>&amp;Cerca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="60"/>
        <source>&amp;Parole da cercare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="71"/>
        <source>Pagi&amp;ne trovate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.ui" line="82"/>
        <source>Pagina della guida</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="6"/>
        <source>Importazione dati per Rubrica BrioSMS 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="10"/>
        <source>Selezionare una fonte dati tra quelle disponibili:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="26"/>
        <source>&lt;a href=&quot;plugin&quot;&gt;Installa nuova Fonti Dati&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="46"/>
        <source>&amp;Importa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.ui" line="52"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGroupWindow</name>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="5"/>
        <source>Nuovo gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="9"/>
        <source>&amp;Nome Gruppo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="21"/>
        <source>&amp;Vuoto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="26"/>
        <source>&amp;Copia dati da:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="31"/>
        <source>Gruppo da copiare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="48"/>
        <source>&amp;Inserisci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.ui" line="54"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginsWindow</name>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="6"/>
        <source>Plugin disponibili...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="10"/>
        <source>&amp;Plugin installati:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="33"/>
        <source>&amp;Attiva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/PluginsWindow.ui" line="39"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipientPicker</name>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="5"/>
        <source>Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="11"/>
        <source>Specificare o selezionare un nome dall&apos;elenco:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="22"/>
        <source>&amp;Gruppo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="37"/>
        <source>&amp;Destinatari invio corrente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="43"/>
        <source>Nominativo e cellulare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="65"/>
        <source>&amp;A -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="92"/>
        <source>&amp;Proprietà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="98"/>
        <source>&amp;Nuovo Contatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="109"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.ui" line="115"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SentHistoryWindow</name>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="6"/>
        <source>Messaggi inviati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="12"/>
        <source>Cerca nel &amp;testo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="18"/>
        <source>Cerca nel testo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="24"/>
        <source>&amp;Numero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="30"/>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="66"/>
        <source>Numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="38"/>
        <source>&amp;Invii, dal più recente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="44"/>
        <source>Invii, dal più recente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="56"/>
        <source>&amp;Destinatari dell&apos;invio scelto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="62"/>
        <source>Destinatari dell&apos;invio scelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="67"/>
        <source>Nominativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="68"/>
        <source>Esito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="75"/>
        <source>Invii precedenti al &amp;giorno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="81"/>
        <source>Invii precedenti al giorno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="82"/>
        <source>dd-MM-yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="88"/>
        <source>Elimina &amp;vecchi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="94"/>
        <source>&amp;Elimina scelti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="105"/>
        <source>&amp;Reinvia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.ui" line="111"/>
        <source>&amp;Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <location filename="../src/addressbook/Contacts.cpp" line="74"/>
        <location filename="../src/gateway/Login.cpp" line="23"/>
        <source>Nessun record corrente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="34"/>
        <source>Le password inserite non corrispondono.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="41"/>
        <source>Non avendo inserito dati, la password verrà disabilitata e chiunque potrà accedere alla rubrica. Proseguire?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="55"/>
        <source>La rubrica è aperta da un altro programma (per esempio un plug-in), quindi la password non può essere modificata ora.
Chiudere l&apos;altro programma e riprovare: la password non è stata modificata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="62"/>
        <source>Password disabilitata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="65"/>
        <source>Password abilitata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="71"/>
        <source>Sei sicuro di voler cancellare la rubrica e tutti i gruppi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="76"/>
        <source>Se l&apos;operazione viene confermata la rubrica ed i gruppi saranno irreversibilmente cancellati
Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/BookDialogues.cpp" line="84"/>
        <source>La rubrica e le liste sono state irreversibilmente cancellate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/DataFolder.cpp" line="32"/>
        <location filename="../src/app/DataFolder.cpp" line="55"/>
        <location filename="../src/app/DataFolder.cpp" line="60"/>
        <source>Impossibile creare la cartella &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/DataFolder.cpp" line="51"/>
        <location filename="../src/store/Database.cpp" line="390"/>
        <source>&apos;%1&apos; non è un percorso valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/GatewayChoice.cpp" line="28"/>
        <source>. BrioSMS usa per ora il gateway di prova (sandbox:); correggere Gateway/URL nel file delle impostazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="44"/>
        <source>
Il file è stato lasciato com&apos;era. Per ricominciare con una rubrica vuota, rinominare la cartella &quot;%1&quot; e riavviare BrioSMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="54"/>
        <source>La rubrica &quot;%1&quot; è in uso da un altro programma (per esempio un plug-in).
Chiudere l&apos;altro programma e riavviare BrioSMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="62"/>
        <source>Il file della rubrica &quot;%1&quot; è danneggiato e non può essere letto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="72"/>
        <source>Al posto del file della rubrica &quot;%1&quot; c&apos;è una cartella.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="74"/>
        <source>Il file della rubrica &quot;%1&quot; è troppo corto per essere una rubrica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="91"/>
        <source>La password inserita non è valida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="97"/>
        <source>Il file &quot;%1&quot; non contiene una rubrica di BrioSMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="109"/>
        <source>Nessun accesso salvato: accedere una volta dalla finestra di BrioSMS con &quot;Salva la password&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="209"/>
        <source>Manca il valore di %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="235"/>
        <source>Argomento sconosciuto: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="252"/>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="123"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="474"/>
        <source>Prefisso errato. Selezionare un prefisso corretto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="256"/>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="130"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="481"/>
        <source>Il numero del destinatario non è corretto. Riprovare l&apos;inserimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="269"/>
        <source>Il gruppo &quot;%1&quot; non esiste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="298"/>
        <source>Indicare il testo una volta: --text TESTO, --text-file FILE oppure - (standard input).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="310"/>
        <source>Impossibile leggere %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="343"/>
        <source>Invii programmati inoltrati: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="355"/>
        <source>Il testo supera i %1 caratteri del messaggio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="368"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="495"/>
        <source>Numero già presente nell&apos;invio corrente, per evitare invii duplicati alla stessa persona non verrà aggiunto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="500"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="541"/>
        <source>Comando non valido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="65"/>
        <source>L&apos;account dell&apos;utente </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="66"/>
        <source> è dimostrativo.
Per modificare il numero di mittente degli SMS è necessario 
aver acquistato almeno un pacchetto di messaggi SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="82"/>
        <source>Il tuo credito residuo è di: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/AccountCommands.cpp" line="82"/>
        <source> SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="30"/>
        <source>Testo (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp"/>
        <source>Testo (%1, %2 SMS):</source>
        <translation>Text (%1, %2 SMS):</translation>
    </message>
    <message>
        <location filename="../src/gateway/GsmTextOnly.cpp"/>
        <source>Il messaggio occupa %1 SMS; questo gateway ne unisce al massimo %2. Nessun messaggio è stato inoltrato: accorciare il testo</source>
        <translation>The message takes %1 SMS; this gateway joins at most %2. No message has been sent: shorten the text</translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp"/>
        <source> (%1 SMS ciascuno)</source>
        <translation> (%1 SMS each)</translation>
    </message>
    <message>
        <location filename="../src/cli/CommandLine.cpp"/>
        <source>
send --dry-run scrive soltanto quanti SMS costerebbe l&apos;invio (le parti del testo per i
destinatari) e non invia nulla.
</source>
        <translation>
send --dry-run only prints how many SMS the send would cost (the parts of the text times the
recipients) and sends nothing.
</translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="40"/>
        <location filename="../src/gateway/GsmTextOnly.cpp" line="18"/>
        <source>“%1” alla posizione %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="41"/>
        <source>Caratteri fuori dall&apos;alfabeto SMS: %1. Con questi caratteri un SMS contiene al massimo %2 caratteri invece di 160.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/Compression.cpp" line="72"/>
        <source>Annulla Compressione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="37"/>
        <source>SMS da inviare: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="42"/>
        <source>Totale Rubrica: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="43"/>
        <source> destinatari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="43"/>
        <source> destinatario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/MessageState.cpp" line="111"/>
        <source> destinatari)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="25"/>
        <source>Invio in corso....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="120"/>
        <source>Attenzione non tutti i messaggi verranno inoltrati a causa di errori nei numeri di cellulare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="203"/>
        <source>Data errata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="208"/>
        <source>La data impostata è antecedente alla data attuale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="220"/>
        <source>Ora errata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="232"/>
        <source>Nessun destinatario inserito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="237"/>
        <source>Inserire il testo del testo messaggio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="252"/>
        <source>E&apos; necessario inserire almeno un destinatario per l&apos;invio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="257"/>
        <source>Stai per inoltrare %1 SMS. L&apos;operazione non è reversibile. Desideri continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="285"/>
        <source>I gruppi programmati per l&apos;invio contengono nominativi in comune.
Per evitare invii duplicati alla stessa persona, la procedura
invierà soltanto %1 SMS, e dal tuo account verranno scalati
soltanto %1 SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="304"/>
        <source>Il gateway non programma gli invii: BrioSMS terrà il messaggio e lo inoltrerà il %1, se sarà aperto (oppure con &quot;briosms send --due&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="309"/>
        <source>Connessione con il server terminata con successo.
Attenzione...uno o più messaggi non sono stati inoltrati causa errore nel numero di cellulare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="313"/>
        <source>Messaggio inoltrato con successo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="326"/>
        <source>Questo messaggio è già stato inoltrato a %1 destinatari su %2 in un invio interrotto: ora va soltanto ai %3 restanti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/SendProcedure.cpp" line="338"/>
        <source>Inoltrati %1 messaggi su %2. Inviando di nuovo lo stesso messaggio, andrà soltanto ai destinatari che non l&apos;hanno ricevuto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="20"/>
        <source>Oggetto non valido o non più impostato: database non aperto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="27"/>
        <source>Nessuna finestra disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="34"/>
        <source>Nessuna finestra di scelta file disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="41"/>
        <source>Nessun avvio di programmi disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="56"/>
        <source>Errore generico nel funzionamento di BrioSMS ActiveX. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="58"/>
        <source>UserName o Password inserita errata. Riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="60"/>
        <source>Errore CGI. Sono stati passati parametri errati. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="62"/>
        <source>Credito SMS insufficiente. E&apos; necessario acquistare un nuovo pacchetto di SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="64"/>
        <source>Errore 28378. MaxQueue Error. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="66"/>
        <source>La connessione ad Internet non è attiva. Connettersi e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="68"/>
        <source>Uno o più numeri telefonici, del presente invio, risultano errati. Controllare Rubrica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="70"/>
        <source>La stringa del mittente è errata. Modificarla e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="72"/>
        <source>La data di invio è errata. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="74"/>
        <source>Il gateway Brionet ha segnalato un errore 28383. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="76"/>
        <source>L&apos;applicazione contiene un vcode errato. Contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="97"/>
        <source>Si è verificato l&apos;errore n. %1 - %2. Se l&apos;errore persiste, contattare il supporto tecnico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/context/Context.cpp" line="108"/>
        <source>Impossibile aprire il browser. Aprire a mano questo indirizzo:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayFactory.cpp" line="37"/>
        <source>La password del gateway non va scritta sulla riga di comando, dove è visibile a tutti: indicare l&apos;indirizzo in BRIOSMS_GATEWAY o nell&apos;impostazione Gateway/URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/GatewayFactory.cpp" line="75"/>
        <source>Indirizzo del gateway non valido in %1: &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/GsmTextOnly.cpp" line="20"/>
        <source>Questo gateway accetta soltanto testi nell&apos;alfabeto SMS; nel messaggio ci sono %1. Nessun messaggio è stato inoltrato: sostituire quei caratteri (pulsante &quot;Sostituisci&quot;) e inviare di nuovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="118"/>
        <source>indirizzo malformato o porta non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="120"/>
        <source>si usano sandbox:, https:// oppure http:// sul computer locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="122"/>
        <source>niente credenziali, parametri o frammenti nell&apos;indirizzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="124"/>
        <source>%1 va raggiunto con https: in chiaro è ammesso solo il computer locale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="185"/>
        <source>Risposta del gateway non valida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="188"/>
        <source>Il certificato del gateway %1 non è valido, la connessione è stata rifiutata (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="197"/>
        <source>Gateway %1 non raggiungibile: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="209"/>
        <source>Risposta del gateway non valida (JSON atteso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="218"/>
        <source>Il gateway ha risposto %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="234"/>
        <source>Risposta del gateway senza credito valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="261"/>
        <location filename="../src/gateway/SandboxGateway.cpp" line="136"/>
        <source>Coda piena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/HttpGateway.cpp" line="355"/>
        <source>Risposta del gateway al commit non valida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="59"/>
        <source>Kannel ha risposto %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="87"/>
        <source>Indirizzo del gateway Kannel non valido (atteso kannel://utente:password@host:porta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="176"/>
        <source>Kannel non programma invii differiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="253"/>
        <source>%1 (accettati %2 messaggi su %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="303"/>
        <source>Kannel %1 non ha risposto entro %2 secondi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/KannelGateway.cpp" line="304"/>
        <source>Kannel %1 non raggiungibile: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="44"/>
        <source>Inserire il nome utente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="48"/>
        <source>Inserire la password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/Login.cpp" line="69"/>
        <source>Impossibile accedere. Controllare Username e Password e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="25"/>
        <source>non è un file del gateway di prova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="45"/>
        <source>Il file del gateway di prova &quot;%1&quot; non può essere aperto (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="112"/>
        <source>Credenziali rifiutate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="151"/>
        <source>Codice applicazione errato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="158"/>
        <source>Data di invio errata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/gateway/SandboxGateway.cpp" line="163"/>
        <location filename="../src/gateway/SandboxGateway.cpp" line="182"/>
        <source>Credito insufficiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="36"/>
        <source> contatto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/groups/Groups.cpp" line="36"/>
        <source> contatti)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="13"/>
        <source>Versione %1.%2 Rev.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="23"/>
        <source>Per sistemi %1 a %2 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="28"/>
        <source>Applicazione creata con
BrioSMS gateway ver. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="33"/>
        <source>non disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="39"/>
        <source>Qt %1, SQLCipher %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/help/AboutText.cpp" line="44"/>
        <source>BrioSMS è distribuito gratuitamente, così com&apos;è, senza garanzie. Usa Qt (licenza LGPL v3) e SQLCipher (licenza BSD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="93"/>
        <source>in coda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="95"/>
        <source>rifiutato (numero errato)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="97"/>
        <source>non inviato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="98"/>
        <source>non inoltrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="104"/>
        <source>in attesa: partirà il %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="109"/>
        <source>%1 in coda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/history/SentHistory.cpp" line="169"/>
        <source>L&apos;invio non è più fra i messaggi inviati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/main.cpp" line="188"/>
        <source>BrioSMS è già aperto con la rubrica di %1, ma non risponde.
Chiuderlo e riprovare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/Http.cpp" line="67"/>
        <source>Conversione del testo da %1 a %2 non disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="168"/>
        <location filename="../src/net/HttpClient.cpp" line="189"/>
        <source>Risposta oltre %1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="174"/>
        <source>Stato HTTP non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="183"/>
        <source>Content-Length contraddittori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="187"/>
        <source>Intestazioni oltre %1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="200"/>
        <source>Nessuna risposta completa entro %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/HttpClient.cpp" line="216"/>
        <source>Risposta non HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/ServerServices.cpp" line="89"/>
        <source>E&apos; disponibile una nuova versione di BrioSMS, vuoi scaricarla ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/net/ServerServices.cpp" line="132"/>
        <source>La lista dei prefissi telefonici disponibili e&apos; stata aggiornata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="91"/>
        <source>nessun numero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="123"/>
        <source>Importazione completata.

Contatti importati: %1
Già presenti in rubrica: %2
Numeri non validi: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="129"/>
        <source>

L&apos;elenco dei contatti non importati è in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookImport.cpp" line="131"/>
        <source>

Non è stato possibile salvare l&apos;elenco dei contatti non importati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="23"/>
        <source>Nessuna riga di intestazione: colonne prese nell&apos;ordine Nominativo, Cellulare, Indirizzo, CAP, Città, Provincia, Regione, E-mail, Data di nascita, Sesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="30"/>
        <source>Colonne riconosciute: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="40"/>
        <source>File: %1 (%2, separatore &apos;%3&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvPreviewDialog.cpp" line="58"/>
        <source>Righe da importare: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="148"/>
        <source>Memoria insufficiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="157"/>
        <source>Il file non è un CSV valido: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/CsvSource.cpp" line="191"/>
        <source>Riga %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/PluginProgram.cpp" line="58"/>
        <source>Si è verificato l&apos;errore n. %1 - %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="111"/>
        <source>Scheda %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/VCardSource.cpp" line="159"/>
        <source>Il file &apos;%1&apos; non è un file vCard leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="29"/>
        <location filename="../src/plugins-shipped/export_book.cpp" line="49"/>
        <source>Contatti esportati: %1
File: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="36"/>
        <source>Esporta rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="45"/>
        <source>File vCard (*.vcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/export_book.cpp" line="45"/>
        <source>File CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_csv.cpp" line="19"/>
        <source>Importa da CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_csv.cpp" line="23"/>
        <source>File CSV (*.csv *.txt);;Tutti i file (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_csv.cpp" line="29"/>
        <source>Impossibile leggere il file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_vcard.cpp" line="15"/>
        <source>Importa da vCard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/import_vcard.cpp" line="19"/>
        <source>File vCard (*.vcf *.vcard);;Tutti i file (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="32"/>
        <source>&apos;%1&apos; non è una rubrica di BrioSMS 1.1.4 leggibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="147"/>
        <source>Impossibile scrivere il file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="152"/>
        <source>I seguenti contatti di BrioSMS 1.1.4 non sono stati <byte value="xd"/>
importati a causa di errori nel formato del numero di cellulare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="220"/>
        <source>Rubrica importata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="221"/>
        <source>Totale contatti importati: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="223"/>
        <source>1 duplicato non importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="225"/>
        <source>%1 duplicati non importati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="227"/>
        <source>1 numero errato non importato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="229"/>
        <source>%1 numeri errati non importati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/OldAddressBook.cpp" line="232"/>
        <source>Consultare il file %1 per vedere la lista degli errori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="39"/>
        <source>Il plugin &apos;%1&apos; indica un programma fuori dalla cartella Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="156"/>
        <location filename="../src/plugins/Plugins.cpp" line="169"/>
        <source>Impossibile avviare il plugin &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins/Plugins.cpp" line="159"/>
        <source>Il plugin &apos;%1&apos; si è interrotto in modo anomalo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/BookFile.cpp" line="46"/>
        <source>Impossibile creare la rubrica &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/BookFile.cpp" line="56"/>
        <source>Impossibile creare la rubrica &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="203"/>
        <source>Il testo contiene un carattere nullo, che non è ammesso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="209"/>
        <source>Il testo contiene un carattere non valido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="313"/>
        <source>Impossibile apportare le modifiche richieste alla tabella: verrebbero creati valori duplicati nell&apos;indice o nella chiave primaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="317"/>
        <source>Campo troppo piccolo per la quantità di dati che si è tentato di aggiungere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="319"/>
        <source>Il campo deve contenere un valore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="326"/>
        <source>&apos;%1&apos; non è un percorso valido o il file non è accessibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="329"/>
        <source>Formato di database non riconosciuto o password errata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="333"/>
        <location filename="../src/store/Database.cpp" line="539"/>
        <source>Il database è bloccato da un altro programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="335"/>
        <source>Errore del database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/Database.cpp" line="687"/>
        <source>Elemento &apos;%1&apos; non trovato nell&apos;insieme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="28"/>
        <source>Errore del disco (%1 di &apos;%2&apos;): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="60"/>
        <source>Errore del disco (creazione di &apos;%1&apos;): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="85"/>
        <source>Errore del database: la copia cifrata non corrisponde (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="159"/>
        <source>La modifica della password non è stata completata e la rubrica &apos;%1&apos; non può essere riaperta: chiudere BrioSMS e riavviarlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/store/DatabasePassword.cpp" line="203"/>
        <source>Il database è aperto da un altro programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="137"/>
        <source>Sono necessari almeno il numero di cellulare ed il nome del contatto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="142"/>
        <source>Data di nascita errata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/ContactEditor.cpp" line="176"/>
        <source>Il numero di cellulare corrisponde già al contatto </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="54"/>
        <source>&amp;Escludi dall&apos;invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="56"/>
        <source>&amp;Aggiungi all&apos;invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="57"/>
        <source>&amp;Elimina Contatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="59"/>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="50"/>
        <source>&amp;Proprietà Contatto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/addressbook/RecipientPicker.cpp" line="215"/>
        <source>Si desidera cancellare definitivamente il contatto dalla rubrica?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.cpp" line="116"/>
        <source>Vuoi eliminare il gruppo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupManagementWindow.cpp" line="136"/>
        <source>Seleziona un gruppo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="48"/>
        <source>&amp;Aggiungi a Gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="53"/>
        <source>&amp;Escludi da Gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="284"/>
        <source>&amp;Ricerca Contatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/ListEntries.cpp" line="29"/>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="138"/>
        <location filename="../src/ui/groups/GroupMembersWindow.cpp" line="293"/>
        <source>Tutta la rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/ListEntries.cpp" line="29"/>
        <source>Solo in rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/compose/ListEntries.cpp" line="35"/>
        <source>Gruppo %1 e rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.cpp" line="90"/>
        <source>Gruppo già esistente!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/groups/NewGroupWindow.cpp" line="96"/>
        <source>Impossibile copiare da </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/help/HelpWindow.cpp" line="190"/>
        <source>Guida di BrioSMS - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="188"/>
        <source>Eliminare l&apos;invio scelto dai messaggi inviati?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="189"/>
        <source>Eliminare i %1 invii scelti dai messaggi inviati?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="202"/>
        <source>Eliminare dai messaggi inviati tutti gli invii precedenti al %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="209"/>
        <source>Eliminato 1 invio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="210"/>
        <source>Eliminati %1 invii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/history/SentHistoryWindow.cpp" line="221"/>
        <source>Il messaggio in preparazione sarà sostituito da questo invio (stesso testo, stessi destinatari). Continuare?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="84"/>
        <source>Impossibile leggere la rubrica di BrioSMS 1.1.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="88"/>
        <source>Errore generico: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.cpp" line="94"/>
        <source>La rubrica da importare è vuota.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.cpp" line="78"/>
        <location filename="../src/ui/login/LoginWindow.cpp" line="92"/>
        <source>Controllo del gateway non disponibile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.cpp" line="134"/>
        <source>Attendere prego, connessione...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="125"/>
        <source>Invii differiti inoltrati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="130"/>
        <source>Invii differiti in attesa: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="152"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="154"/>
        <source>&amp;Elimina da invio corrente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="200"/>
        <source>Credito residuo: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="201"/>
        <location filename="../src/ui/main/MainWindow.cpp" line="365"/>
        <source>Utente: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="338"/>
        <source>Desideri annullare il messaggio corrente e prepararne uno nuovo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="363"/>
        <source>Credito residuo: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="364"/>
        <source>Credito residuo: %1 SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="366"/>
        <source>Altro &amp;Utente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="518"/>
        <source>Il gruppo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.cpp" line="519"/>
        <source> non contiene contatti. Impossibile aggiungerlo alla lista dei destinatari.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="31"/>
        <source>© ZTQ. Tutti i diritti riservati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="34"/>
        <source>Sito del marchio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/misc/AboutWindow.cpp" line="35"/>
        <source>Sito dell&apos;azienda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/plugins/ImportWindow.cpp" line="18"/>
        <source>Installa nuova Fonti Dati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="150"/>
        <location filename="../src/plugins-shipped/BookExport.cpp" line="153"/>
        <source>Impossibile scrivere il file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImportBRIO1</name>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="14"/>
        <source>Importazione rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="20"/>
        <source>Percorso della rubrica di BrioSMS 1.1.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="40"/>
        <source>&amp;Cerca...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="50"/>
        <source>Avanzamento dell&apos;importazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/import/ImportBrio1Window.ui" line="66"/>
        <source>&amp;Importa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="6"/>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="14"/>
        <source>&amp;Nome utente:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="27"/>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="44"/>
        <source>&amp;Salva la password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="71"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="81"/>
        <source>Annulla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="102"/>
        <source>Non possiedi un account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="109"/>
        <source>Registrati adesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/login/LoginWindow.ui" line="121"/>
        <source>Apre la pagina di registrazione nel browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="39"/>
        <source>Destinatari Singoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="64"/>
        <source>Gruppi di Destinatari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="100"/>
        <source>Aggiungi Destinatari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="108"/>
        <source>&amp;Tutta la Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="115"/>
        <source>&amp;Sin&amp;g&amp;olo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="125"/>
        <source>&amp;Gruppo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="170"/>
        <source>P&amp;aese:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="203"/>
        <source>Pr&amp;efisso:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="236"/>
        <source>&amp;Numero:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="265"/>
        <location filename="../src/ui/main/MainWindow.ui" line="310"/>
        <source>Agg&amp;i&amp;ungi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="293"/>
        <source>Gr&amp;uppo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="338"/>
        <source>vuota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="353"/>
        <source>Invio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="359"/>
        <source>Immediat&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="369"/>
        <source>&amp;Differito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="376"/>
        <source>In&amp;via</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="401"/>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="411"/>
        <source>99-99-9999;_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="434"/>
        <source>Ora:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="444"/>
        <source>99:99;_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="517"/>
        <source>Sostituis&amp;ci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="520"/>
        <source>Sostituisce i caratteri speciali con caratteri simili dell&apos;alfabeto SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="532"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="545"/>
        <source>&amp;Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="556"/>
        <source>&amp;Messaggi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="569"/>
        <source>Ac&amp;quista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="577"/>
        <source>&amp;Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="596"/>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="689"/>
        <source>Tutti i plugin installati...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="697"/>
        <source>Plugin0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="705"/>
        <source>Plugin1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="713"/>
        <source>Plugin2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="721"/>
        <source>Plugin3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="729"/>
        <source>Plugin4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="737"/>
        <source>Plugin5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="745"/>
        <source>Plugin6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="753"/>
        <source>Plugin7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="761"/>
        <source>Plugin8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="769"/>
        <source>Plugin9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="777"/>
        <source>&amp;Nuovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="780"/>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="785"/>
        <source>&amp;Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="790"/>
        <source>&amp;Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="795"/>
        <source>&amp;Invia...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="798"/>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="803"/>
        <source>&amp;Esci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="808"/>
        <source>&amp;Inserisci contatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="813"/>
        <source>&amp;Visualizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="816"/>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="821"/>
        <source>&amp;Gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="826"/>
        <source>Importa &amp;dati esterni...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="831"/>
        <source>I&amp;mporta rubrica BrioSMS 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="836"/>
        <source>&amp;Inviati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="841"/>
        <source>&amp;Differiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="846"/>
        <source>&amp;Errori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="856"/>
        <source>&amp;Storico invii...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="859"/>
        <source>Messaggi inviati da questo computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="864"/>
        <source>&amp;Numero Mittente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="869"/>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="874"/>
        <source>Verifica &amp;credito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="879"/>
        <source>&amp;Acquista SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="884"/>
        <source>&amp;Listino SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="889"/>
        <source>Sc&amp;arica plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="894"/>
        <source>&amp;Sommario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="899"/>
        <source>&amp;Cerca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="904"/>
        <source>Sup&amp;porto Tecnico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="909"/>
        <source>&amp;Informazioni su...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="914"/>
        <source>Nuovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="917"/>
        <source>Crea nuovo SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="922"/>
        <source>Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="925"/>
        <source>Apre la Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="930"/>
        <source>Gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="933"/>
        <source>Gestione dei Gruppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="938"/>
        <source>Invia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="941"/>
        <source>Invia SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="946"/>
        <source>Comprimi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/main/MainWindow.ui" line="949"/>
        <source>Comprimi SMS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmModificaPassword</name>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="6"/>
        <source>Modifica Password Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="14"/>
        <source>Inserisci Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="31"/>
        <source>Conferma Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="68"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/ChangePasswordWindow.ui" line="78"/>
        <source>&amp;Annulla</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOpzioni</name>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="6"/>
        <source>Opzioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="20"/>
        <source>Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="26"/>
        <source>Svuota &amp;Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="33"/>
        <source>Elimina tutti i contatti memorizzati in rubrica, inoltre cancella tutte le liste create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="43"/>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="50"/>
        <source>Permette di specificare una password per proteggere la rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="63"/>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="69"/>
        <source>Connessione &amp;protetta (TLS) con il server del servizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="76"/>
        <source>Attenzione: senza TLS il nome utente e la password dell&apos;account viaggiano in chiaro e chiunque sulla rete può leggerli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/OptionsWindow.ui" line="107"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="6"/>
        <source>Password Rubrica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="12"/>
        <source>Inserire la password per accedere alla Rubrica:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/options/PasswordWindow.ui" line="47"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
