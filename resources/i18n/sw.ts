<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Sefu inatumika kwa sasa. Funga nakala nyingine yoyote ya Kestravond Password inayoendeshwa, kisha ujaribu tena.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Sefu imefungwa.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Hukuthibitishwa, kwa hivyo hakuna kilichofunguliwa.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Kompyuta hii haina alama ya kidole wala nenosiri la kuingia la kukuthibitisha, kwa hivyo sefu inabaki imefungwa.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Sefu iliyohifadhiwa haikuweza kusomwa. Imeachwa bila kuguswa na inabaki imefungwa.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Rekodi hiyo ya kuingia haipo tena.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Weka tovuti au programu inayotumia rekodi hii ya kuingia.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Weka nenosiri.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Mojawapo ya sehemu ni ndefu mno.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Tovuti, jina la mtumiaji na anwani ya barua pepe haviwezi kuwa na mikato ya mstari.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Madokezo ni marefu mno.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Rekodi 1 ya kuingia imesawazishwa.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Rekodi 1 ya kuingia imesawazishwa. %lld zimebaki kwenye kompyuta hii pekee (jina la programu au hazina maelezo ya akaunti).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Rekodi %lld za kuingia zimesawazishwa.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Rekodi %1$lld za kuingia zimesawazishwa. %2$lld zimebaki kwenye kompyuta hii pekee (jina la programu au hazina maelezo ya akaunti).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Imetenganishwa. Rekodi zako za kuingia zilizo kwenye kifaa hiki na nakala iliyosimbwa bado zinapatikana.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Ufunguo wa kurejesha umenakiliwa kwa sekunde 45.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Folda hii haipatikani. Iunganishe upya kwenye kidhibiti faili au uchague “Badilisha folda”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Usawazishaji haukuweza kukamilika. Angalia muunganisho wako au folda, kisha ujaribu tena.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Baadhi ya vipengee bado vinahitaji ulinzi ulioboreshwa wa pete ya funguo. Kestravond Password itajaribu tena utakapofungua wakati ujao.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Sefu yako imebadilika. Sawazisha tena ili kujumuisha mabadiliko yako ya hivi karibuni.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Rekodi mbili za kuingia zilizosawazishwa zina kitambulisho sawa. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Hii ni sefu nyingine iliyosawazishwa. Angalia akaunti au folda uliyochagua.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Weka ufunguo wa kurejesha wenye herufi 44 kutoka kwenye kifaa chako kingine, au uunde ufunguo wa sefu mpya.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Sefu hii ina rekodi zisizosomeka au zilizorudiwa. Hakuna kilicholetwa.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Ufunguo huu haukuweza kufungua sefu iliyosawazishwa. Angalia ufunguo wako wa kurejesha. Nakala iliyosawazishwa imeachwa ilivyo.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Sefu hii inazidi kikomo cha usawazishaji cha MB 4.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Kifaa kingine kimesasisha sefu. Bofya “Sawazisha sasa” ili kuchanganya nakala ya hivi karibuni.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Sefu iliyosawazishwa awali haipo. Rejesha faili au uunganishe upya kwenye mahali sahihi.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Folda yako iliyosawazishwa ina nakala zinazokinzana za sefu hii. Bakiza nakala unayotaka kwenye kidhibiti faili na uondoe nyingine kabla ya kusawazisha tena.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Programu yako ya usawazishaji bado haijapakua sefu yako kwenye kompyuta hii. Iache ipakue faili, kisha ujaribu “Sawazisha sasa” tena.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Akaunti haikukubali tokeni hii ya kifaa. Pata tokeni mpya katika akaunti yako ya Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Huduma ya usawazishaji haikuweza kukamilisha ombi. Jaribu tena seva itakapopatikana.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Ukaguzi ulichukua muda mrefu mno na umesimamishwa. Hakuna kilichojulikana.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Have I Been Pwned haikuweza kufikiwa. Hakuna kilichojulikana.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned ina shughuli nyingi kwa sasa. Hakuna kilichojulikana. Jaribu tena baada ya dakika moja.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned imerejesha hitilafu. Hakuna kilichojulikana.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Jibu halikuweza kusomwa, kwa hivyo hakuna matokeo.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>fungua sefu yako ya manenosiri</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>onyesha nenosiri lililohifadhiwa</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>badilisha rekodi ya kuingia iliyohifadhiwa</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>futa rekodi ya kuingia iliyohifadhiwa</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>leta rekodi za kuingia kwenye sefu yako</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>dhibiti usawazishaji wa manenosiri</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sawazisha rekodi zako za kuingia zilizohifadhiwa</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Tumia folda</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Folda iliyosawazishwa</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Akaunti ya Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Nenosiri limenakiliwa. Litafutwa kwenye ubao wa kunakili baada ya sekunde 60.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Jina la mtumiaji limenakiliwa.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Anwani ya barua pepe imenakiliwa.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Imeshindwa kunakili. Jaribu tena.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Hilo halikufanikiwa. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Hilo halikufanikiwa. Hakuna kilichohifadhiwa.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Rekodi ya kuingia imehifadhiwa.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Rekodi ya kuingia imesasishwa.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Rekodi ya kuingia imefutwa.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Hakuna rekodi za kuingia zilizopatikana kwenye faili hiyo.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Rekodi za kuingia zilizoletwa: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Rekodi za kuingia zilizoletwa: %d. Misimbo yake ya matumizi moja imehifadhiwa kwa ajili ya Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Ukaguzi haukuweza kuendeshwa.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Weka anwani ya relay, kama vile https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Hiyo si anwani ya wavuti. Jaribu https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Tumia HTTPS. HTTP ya kawaida inakubaliwa tu kwa localhost kwenye kompyuta hii.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Usiweke jina la mtumiaji wala nenosiri. Kuingia katika akaunti kunafanyika kwenye kivinjari.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Tumia anwani pekee, bila njia, hoja wala kipande.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Fungua Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Funga sefu</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Fungua kikasha cha idhini</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Ondoka kwenye Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Sefu imefunguliwa</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Sefu imefungwa</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Tafuta rekodi za kuingia</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Nakili</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Nakili nenosiri</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Leta rekodi za kuingia…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Manenosiri yako yamehifadhiwa wapi sasa?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Imesakinishwa</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Haijasakinishwa</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Programu nyingine</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Leta moja kwa moja</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Kwa faili</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password husoma rekodi za kuingia zilizohifadhiwa katika %@ kwenye kompyuta hii.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Huenda pete yako ya funguo ikakuomba uifungue kwanza.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Fungua %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Chagua %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Hifadhi faili kwenye Eneo-kazi.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Rudi hapa na uchague faili hiyo.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Hamisha manenosiri yako kama faili ya CSV kutoka kwenye programu nyingine.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Fungua</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Futa faili baadaye. Mtu yeyote atakayeifungua anaweza kusoma manenosiri yako.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Ghairi</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Leta kutoka %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Chagua faili…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Hakuna rekodi za kuingia zilizohifadhiwa zilizopatikana katika %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Ruhusa haikutolewa, kwa hivyo hakuna kilicholetwa.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Rekodi za kuingia zilizohifadhiwa katika %@ hazikuweza kusomwa. Badala yake, leta kwa kutumia faili.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sawazisha manenosiri</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Nimemaliza</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sawazisha kwa kutumia</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Rekodi za kuingia za tovuti zenye jina la mtumiaji au anwani ya barua pepe zinaweza kusawazishwa. Rekodi nyingine zinabaki kwenye kompyuta hii.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Dhibiti vifaa katika Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Tokeni ya kifaa kutoka Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Chagua folda ileile iliyosawazishwa kwenye kila kifaa, ambayo programu yako ya usawazishaji huiweka sawa. Folda ya ndani huweka faili iliyosimbwa kwenye kompyuta hii.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Chagua folda…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Ufunguo wa kurejesha</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Tumia ufunguo kutoka kwenye kifaa chako kingine, au uunde ufunguo kwa usawazishaji wako wa kwanza. Weka nakala yake. Kuunganisha kunaanzisha uchanganyaji mpya na kunaweza kurejesha rekodi za kuingia zilizofutwa kwenye kifaa kingine.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Unda ufunguo wa kurejesha</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ficha ufunguo</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Onyesha ufunguo</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Nakili ufunguo</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Ghairi mabadiliko</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Badilisha tokeni ya kifaa…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Badilisha folda…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Tenganisha…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sawazisha sasa</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Inasawazisha…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Ungependa kuanzisha uchanganyaji mpya?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Anzisha uchanganyaji mpya</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Muunganisho huu una sefu tofauti au ambayo haijathibitishwa. Rekodi za kuingia zilizofutwa kwenye kifaa kimoja zinaweza kurejeshwa kutoka kwenye kingine.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Ungependa kutenganisha kompyuta hii?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Tenganisha</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Hatua hii inaondoa muunganisho uliohifadhiwa na ufunguo wa kurejesha kwenye kompyuta hii. Weka nakala ya ufunguo ili uunganishe upya.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Imenakiliwa</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ficha nenosiri</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Onyesha nenosiri</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Makadirio ya uthabiti</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Dhaifu sana</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Dhaifu</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Wastani</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Thabiti</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Thabiti sana</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Haijakadiriwa</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Angalia uvujaji unaojulikana</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Angalia nenosiri hili kwenye Have I Been Pwned. Ni herufi tano za kwanza tu za hashi yake zinazotoka kwenye kompyuta yako.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Inaangalia kwenye Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Nenosiri hili limeonekana mara moja katika uvujaji unaojulikana. Chagua nenosiri jipya na ulibadilishe kila mahali unapolitumia.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Nenosiri hili limeonekana mara %lld katika uvujaji unaojulikana. Chagua nenosiri jipya na ulibadilishe kila mahali unapolitumia.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Halikupatikana katika uvujaji unaojulikana. Bado linaweza kuwa limefichuliwa kwa njia nyingine.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Sefu itafungwa hivi karibuni. Endelea kuhariri ili ibaki wazi.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Endelea kuhariri</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Ongeza rekodi ya kuingia</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Hariri rekodi ya kuingia</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Tovuti</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Jina la mtumiaji</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Anwani ya barua pepe</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Nenosiri</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Tengeneza nenosiri</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Chaguo zaidi</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Jina</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Aikoni</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Madokezo</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Chagua picha…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Ondoa picha</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Picha hiyo haikuweza kutumika.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Sefu hujifunga baada ya dakika 5 bila shughuli. Mabadiliko ambayo hayajahifadhiwa hupotea.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Hifadhi</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Funga</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Mipangilio</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Mwonekano</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Mfumo</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Angavu</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Giza</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Madoido ya sauti</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL ya relay</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Tumia relay ya ndani</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Tafuta</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Futa utafutaji</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sawazisha</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Hakuna vinavyolingana</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Hakuna maelezo ya akaunti</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Chagua rekodi ya kuingia</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Chagua rekodi ya kuingia upande wa kushoto ili kuiona au kuinakili.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Sefu yako haina kitu</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Hakuna cha kulinda bado. Ongeza rekodi ya kuingia na upe mlango huu kazi.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Nenosiri limefichwa</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Msimbo wa matumizi moja</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Imehifadhiwa kwa ajili ya Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Pata Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Nakili jina la mtumiaji</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Nakili anwani ya barua pepe</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Hariri…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Futa…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>angalia nenosiri lililohifadhiwa</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Rudi</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Ungependa kufuta rekodi hii ya kuingia?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Itaondolewa kwenye sefu ya kompyuta hii na haiwezi kurejeshwa.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Futa</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Fungua…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Thibitisha kwa alama ya kidole au nenosiri lako la kuingia ili kuifungua.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Thibitisha kwa nenosiri lako la kuingia ili kuifungua.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Endelea</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Programu saidizi inayokuthibitisha haipo kwenye usakinishaji huu, kwa hivyo hifadhi inabaki imefungwa. Sakinisha upya Kestravond Password ili kurekebisha hili.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Mipangilio yako haikuweza kusomwa, kwa hivyo mipangilio chaguomsingi inatumika na aikoni za tovuti zimezimwa hadi Kestravond Password ianzishwe tena. Faili iliyoharibika imebadilishwa jina kuwa %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Mipangilio yako haikuweza kusomwa, kwa hivyo mipangilio chaguomsingi inatumika na aikoni za tovuti zimezimwa hadi Kestravond Password ianzishwe tena. Faili ya mipangilio imeachwa jinsi ilivyokuwa.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Mpangilio wa aikoni za tovuti haukuweza kusomwa, kwa hivyo aikoni za tovuti zimezimwa hadi Kestravond Password ianzishwe tena.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Pete ya funguo imefungwa. Ifungue kisha ujaribu tena. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Kipengee cha sefu hakipo kwenye pete ya funguo. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Programu nyingine imebadilisha sefu kwenye pete ya funguo wakati huo. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Hakuna huduma ya pete ya funguo inayopatikana. Anzisha moja kisha ujaribu tena. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Pete ya funguo haikujibu kwa wakati. Jaribu tena baada ya muda mfupi. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Pete ya funguo haikuweza kuhifadhi kwa sababu diski imejaa. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Pete ya funguo haikuweza kukamilisha ombi. Jaribu tena baadaye. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Pete ya funguo imekataa ombi. Hakuna kilichobadilishwa.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password inaomba ruhusa: %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>nakili nenosiri lililohifadhiwa</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>hariri rekodi ya kuingia iliyohifadhiwa</translation>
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
            <translation>Mipangilio</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Faili</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Ongeza rekodi ya kuingia</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Leta rekodi za kuingia…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Hariri</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Tendua</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rudia</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Kata</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Bandika</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Chagua zote</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Dirisha</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Funga</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Kikasha cha idhini hakikuweza kufunguliwa</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Hakuna kivinjari kilichokubali %@. Angalia URL ya relay na kivinjari chako chaguomsingi.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Faili hiyo haikuweza kusomwa.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Faili hiyo ni kubwa mno au imepachikwa kwa kina kirefu mno kusomwa, kwa hivyo hakuna kilicholetwa.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Lugha</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Funga</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Tafuta lugha</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Tumia lugha ya kifaa</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Hakuna lugha zinazolingana</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Sefu yako ya manenosiri</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Hifadhi rekodi zako za kuingia za tovuti hapa. Fungua sefu yako kwa kifaa chako unapozihitaji.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Unaidhinisha kila kuingia katika akaunti</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Msaidizi anapoomba kuingia katika akaunti, kagua tovuti, akaunti na kazi kabla ya kuamua.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Hifadhi rekodi yako ya kwanza ya kuingia</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Fungua sefu yako na uchague “Ongeza rekodi ya kuingia”. Unaweza kuweka nenosiri au kulitengeneza unapohifadhi.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Karibu tena</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Hatua ya %1$@ kati ya %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Endelea</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Fungua sefu</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Fungua mlango wa sefu</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Rudi</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Ruka utangulizi</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Zima sauti</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Washa sauti</translation>
        </message>
    </context>
</TS>
