<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Holvi on varattu. Sulje Kestravond Passwordin muut avoimet kopiot ja yritä uudelleen.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Holvi on lukittu.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Henkilöllisyyttäsi ei vahvistettu, joten mitään ei avattu.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Tässä tietokoneessa ei ole sormenjälkeä eikä kirjautumissalasanaa henkilöllisyytesi vahvistamiseen, joten holvi pysyy lukittuna.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Tallennettua holvia ei voitu lukea. Siihen ei koskettu, ja holvi pysyy lukittuna.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Kirjautumistietoa ei enää ole.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Anna sivusto tai sovellus, jota kirjautumistieto koskee.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Anna salasana.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Jokin kentistä on liian pitkä.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Sivusto, käyttäjätunnus ja sähköpostiosoite eivät voi sisältää rivinvaihtoja.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Muistiinpanot ovat liian pitkät.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 kirjautumistieto synkronoitu.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 kirjautumistieto synkronoitu. %lld säilytettiin vain tässä tietokoneessa (sovelluksen nimi tai ei tilin tietoja).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld kirjautumistietoa synkronoitu.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld kirjautumistietoa synkronoitu. %2$lld säilytettiin vain tässä tietokoneessa (sovelluksen nimi tai ei tilin tietoja).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Yhteys katkaistu. Paikalliset kirjautumistietosi ja salattu kopio ovat yhä käytettävissä.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Palautusavain kopioitu 45 sekunniksi.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Kansio ei ole käytettävissä. Liitä se uudelleen tiedostonhallinnassa tai valitse ”Vaihda kansio”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Synkronointi ei onnistunut. Tarkista yhteys tai kansio ja yritä uudelleen.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Osa kohteista tarvitsee yhä päivitetyn avainnippusuojauksen. Kestravond Password yrittää uudelleen, kun seuraavan kerran avaat lukituksen.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Holvi on muuttunut. Synkronoi uudelleen, jotta viimeisimmät muutoksesi tulevat mukaan.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Kahdella synkronoidulla kirjautumistiedolla on sama tunniste. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Tämä on eri synkronoitu holvi. Tarkista tili tai valittu kansio.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Anna toisen laitteesi 44-merkkinen palautusavain tai luo avain uudelle holville.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Holvi sisältää lukukelvottomia tai päällekkäisiä tietueita. Mitään ei tuotu.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Tällä avaimella ei voitu avata synkronoitua holvia. Tarkista palautusavain. Synkronoitu kopio jätettiin ennalleen.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Holvi ylittää 4 Mt:n synkronointirajan.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Toinen laite päivitti holvin. Yhdistä uusin kopio valitsemalla ”Synkronoi nyt”.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Aiempi synkronoitu holvi puuttuu. Palauta tiedosto tai muodosta yhteys uudelleen oikeaan kohteeseen.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Synkronoidussa kansiossa on ristiriitaisia kopioita tästä holvista. Säilytä haluamasi kopio tiedostonhallinnassa ja poista toinen ennen kuin synkronoit uudelleen.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Synkronointiohjelma ei ole vielä ladannut holviasi tähän tietokoneeseen. Anna sen ladata tiedosto ja valitse sitten ”Synkronoi nyt” uudelleen.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Tili ei hyväksynyt tätä laitetunnistetta. Hae uusi tunniste Kestravond-tililtäsi.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Synkronointipalvelu ei voinut suorittaa pyyntöä. Yritä uudelleen, kun palvelin on käytettävissä.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Tarkistus kesti liian kauan ja keskeytettiin. Tulosta ei saatu.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned -palveluun ei saatu yhteyttä. Tulosta ei saatu.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned -palvelu on juuri nyt ruuhkautunut. Tulosta ei saatu. Yritä uudelleen minuutin kuluttua.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned -palvelu palautti virheen. Tulosta ei saatu.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Vastausta ei voitu lukea, joten tulosta ei ole.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>avata salasanaholvisi lukituksen</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>näyttää tallennetun salasanan</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>muuttaa tallennettua kirjautumistietoa</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>poistaa tallennetun kirjautumistiedon</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>tuoda kirjautumistietoja holviisi</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>hallita salasanojen synkronointia</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>synkronoida tallennetut kirjautumistietosi</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Käytä kansiota</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Synkronoitu kansio</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond-tili</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Salasana kopioitu. Se poistetaan leikepöydältä 60 sekunnin kuluttua.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Käyttäjätunnus kopioitu.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Sähköpostiosoite kopioitu.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Kopiointi epäonnistui. Yritä uudelleen.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Se ei onnistunut. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Se ei onnistunut. Mitään ei tallennettu.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Kirjautumistieto tallennettu.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Kirjautumistieto päivitetty.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Kirjautumistieto poistettu.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Tiedostosta ei löytynyt kirjautumistietoja.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Tuotuja kirjautumistietoja: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Tuotuja kirjautumistietoja: %d. Niiden kertakäyttökoodit säilytetään Kestravond® Authenticatoria varten.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Tarkistusta ei voitu suorittaa.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Anna välityspalvelimen osoite, esimerkiksi https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Tämä ei ole verkko-osoite. Kokeile https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Käytä HTTPS:ää. Salaamaton HTTP hyväksytään vain localhostille tässä tietokoneessa.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Jätä pois käyttäjätunnus ja salasana. Kirjautuminen tapahtuu selaimessa.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Käytä pelkkää osoitetta ilman polkua, kyselyä tai fragmenttia.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Avaa Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Lukitse holvi</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Avaa hyväksyntäjono</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Lopeta Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Holvin lukitus avattu</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Holvi lukittu</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Hae kirjautumistietoja</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopioi</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopioi salasana</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Tuo kirjautumistietoja…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Missä salasanasi ovat nyt?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Asennettu</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Ei asennettu</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Muu sovellus</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Tuo suoraan</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Tiedoston avulla</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password lukee kirjautumistiedot, jotka on tallennettu kohteeseen %@ tässä tietokoneessa.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Avainnippu saattaa pyytää sinua ensin avaamaan sen lukituksen.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Avaa %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Valitse %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Tallenna tiedosto työpöydälle.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Palaa tänne ja valitse se tiedosto.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Vie salasanasi CSV-tiedostoon toisesta sovelluksesta.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Avaa</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Poista tiedosto jälkeenpäin. Kuka tahansa sen avaava voi lukea salasanasi.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Peruuta</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Tuo kohteesta %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Valitse tiedosto…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Kohteesta %@ ei löytynyt tallennettuja kirjautumistietoja.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Lupaa ei annettu, joten mitään ei tuotu.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Kohteeseen %@ tallennettuja kirjautumistietoja ei voitu lukea. Tuo ne tiedoston avulla.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Synkronoi salasanat</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Valmis</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Synkronointitapa</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Sivustojen kirjautumistiedot, joissa on käyttäjätunnus tai sähköpostiosoite, voidaan synkronoida. Muut kirjautumistiedot pysyvät tässä tietokoneessa.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Hallitse laitteita Kestravond Quorlenissa</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Laitetunniste Kestravond Quorlenista</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Valitse jokaisessa laitteessa sama synkronoitu kansio, jonka synkronointiohjelmasi pitää ajan tasalla. Paikallinen kansio pitää salatun tiedoston tässä tietokoneessa.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Valitse kansio…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Palautusavain</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Käytä toisen laitteesi avainta tai luo avain ensimmäistä synkronointia varten. Säilytä kopio. Yhteyden muodostaminen aloittaa uuden yhdistämisen ja voi palauttaa toisessa laitteessa poistettuja kirjautumistietoja.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Luo palautusavain</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Piilota avain</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Näytä avain</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopioi avain</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Hylkää muutokset</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Vaihda laitetunniste…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Vaihda kansio…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Katkaise yhteys…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Synkronoi nyt</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Synkronoidaan…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Aloitetaanko uusi yhdistäminen?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Aloita uusi yhdistäminen</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Tässä yhteydessä on eri tai vahvistamaton holvi. Yhdessä laitteessa poistetut kirjautumistiedot voidaan palauttaa toisesta.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Katkaistaanko tämän tietokoneen yhteys?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Katkaise yhteys</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Tämä poistaa tallennetun yhteyden ja palautusavaimen tästä tietokoneesta. Säilytä avaimesta kopio, jotta voit muodostaa yhteyden uudelleen.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopioitu</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Piilota salasana</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Näytä salasana</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Arvioitu vahvuus</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Hyvin heikko</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Heikko</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Kohtalainen</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Vahva</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Hyvin vahva</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Ei arvioitu</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Tarkista tunnetut tietovuodot</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Tarkista tämä salasana Have I Been Pwned -palvelusta. Vain sen tiivisteen viisi ensimmäistä merkkiä lähtevät tietokoneeltasi.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Tarkistetaan Have I Been Pwned -palvelusta…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Tämä salasana on esiintynyt kerran tunnetuissa tietovuodoissa. Valitse uusi salasana ja vaihda se kaikkialla, missä käytät sitä.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Tämä salasana on esiintynyt %lld kertaa tunnetuissa tietovuodoissa. Valitse uusi salasana ja vaihda se kaikkialla, missä käytät sitä.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Ei osumia tunnetuissa tietovuodoissa. Salasana on silti voinut paljastua muuten.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Holvi lukitaan pian. Jatka muokkaamista pitääksesi sen auki.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Jatka muokkaamista</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Lisää kirjautumistieto</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Muokkaa kirjautumistietoa</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Sivusto</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Käyttäjätunnus</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Sähköpostiosoite</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Salasana</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Luo salasana</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Lisäasetukset</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Kuvake</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Muistiinpanot</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Valitse kuva…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Poista kuva</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Kuvaa ei voitu käyttää.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Holvi lukitaan 5 minuutin käyttämättömyyden jälkeen. Tallentamattomat muutokset menetetään.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Tallenna</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lukitse</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Asetukset</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Ulkoasu</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Järjestelmä</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Vaalea</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Tumma</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Äänitehosteet</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Välityspalvelimen URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Käytä paikallista välityspalvelinta</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Haku</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Tyhjennä haku</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Synkronoi</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Ei osumia</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Ei tilin tietoja</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Valitse kirjautumistieto</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Valitse kirjautumistieto vasemmalta nähdäksesi tai kopioidaksesi sen.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Holvisi on tyhjä</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Ei vielä mitään vartioitavaa. Lisää kirjautumistieto ja anna tälle ovelle tehtävä.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Salasana piilotettu</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Kertakäyttökoodi</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Säilytetään Kestravond® Authenticatoria varten.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Hanki Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopioi käyttäjätunnus</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopioi sähköpostiosoite</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Muokkaa…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Poista…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>tarkistaa tallennetun salasanan</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Takaisin</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Poistetaanko kirjautumistieto?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Se poistetaan tämän tietokoneen holvista, eikä sitä voi palauttaa.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Poista</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Avaa lukitus…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Avaa vahvistamalla sormenjäljellä tai kirjautumissalasanallasi.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Avaa vahvistamalla kirjautumissalasanallasi.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Jatka</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Tästä asennuksesta puuttuu apuohjelma, joka vahvistaa henkilöllisyytesi, joten holvi pysyy lukittuna. Korjaa tämä asentamalla Kestravond Password uudelleen.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Asetuksiasi ei voitu lukea, joten käytössä ovat oletukset ja verkkosivustojen kuvakkeet ovat pois päältä, kunnes Kestravond Password käynnistetään uudelleen. Vahingoittuneen tiedoston uusi nimi on %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Asetuksiasi ei voitu lukea, joten käytössä ovat oletukset ja verkkosivustojen kuvakkeet ovat pois päältä, kunnes Kestravond Password käynnistetään uudelleen. Asetustiedosto jätettiin ennalleen.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Verkkosivustojen kuvakkeiden asetusta ei voitu lukea, joten kuvakkeet ovat pois päältä, kunnes Kestravond Password käynnistetään uudelleen.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Avainnippu on lukittu. Avaa sen lukitus ja yritä uudelleen. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Holvin kohde puuttuu avainnipusta. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Toinen ohjelma muutti sillä välin avainnipussa olevaa holvia. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Avainnippupalvelua ei ole käytettävissä. Käynnistä sellainen ja yritä uudelleen. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Avainnippu ei vastannut ajoissa. Yritä hetken päästä uudelleen. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Avainnippu ei voinut tallentaa, koska levy on täynnä. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Avainnippu ei voinut suorittaa pyyntöä. Yritä myöhemmin uudelleen. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Avainnippu hylkäsi pyynnön. Mitään ei muutettu.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password haluaa %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopioida tallennetun salasanan</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>muokata tallennettua kirjautumistietoa</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Asetukset</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Tiedosto</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Lisää kirjautumistieto</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Tuo kirjautumistietoja…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Muokkaa</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Kumoa</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Tee uudelleen</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Leikkaa</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Liitä</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Valitse kaikki</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Ikkuna</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Hyväksyntäjonoa ei voitu avata</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Mikään selain ei hyväksynyt osoitetta %@. Tarkista välityspalvelimen URL ja oletusselaimesi.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Tiedostoa ei voitu lukea.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Tiedosto on liian suuri tai liian syvälle sisäkkäinen luettavaksi, joten mitään ei tuotu.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Kieli</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulje</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Hae kieliä</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Käytä laitteen kieltä</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Ei vastaavia kieliä</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Salasanaholvisi</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Tallenna sivustojen kirjautumistietosi tänne. Avaa holvi laitteellasi, kun tarvitset niitä.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Hyväksyt jokaisen kirjautumisen</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Kun avustaja pyytää lupaa kirjautua, tarkista sivusto, tili ja tehtävä ennen kuin päätät.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Tallenna ensimmäinen kirjautumistietosi</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Avaa holvi ja valitse ”Lisää kirjautumistieto”. Voit antaa salasanan tai luoda sellaisen tallentaessasi.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Tervetuloa takaisin</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Vaihe %1$@/%2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Jatka</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Avaa holvi</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Avaa holvin ovi</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Takaisin</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Ohita esittely</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Mykistä ääni</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Ota ääni käyttöön</translation>
        </message>
    </context>
</TS>
