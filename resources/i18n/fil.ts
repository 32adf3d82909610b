<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>Abala ang vault. Isara ang iba pang bukas na Kestravond Password at subukan ulit.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>Naka-lock ang vault.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Hindi ka na-verify, kaya walang binuksan.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Walang fingerprint o login password ang computer na ito para ma-verify ka, kaya mananatiling naka-lock ang vault.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Hindi mabasa ang naka-save na vault. Hindi ito ginalaw at mananatiling naka-lock ang vault.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Wala na ang login na iyon.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Ilagay ang website o app na pinaggagamitan ng login na ito.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Maglagay ng password.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Masyadong mahaba ang isa sa mga field.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>Hindi puwedeng may line break ang website, username at email address.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Masyadong mahaba ang mga tala.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Na-sync ang 1 login.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Na-sync ang 1 login. %lld ang nanatili lang sa computer na ito (pangalan ng app o walang detalye ng account).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Na-sync ang %lld login.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Na-sync ang %1$lld login. %2$lld ang nanatili lang sa computer na ito (pangalan ng app o walang detalye ng account).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Nadiskonekta. Available pa rin ang iyong mga lokal na login at naka-encrypt na kopya.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Nakopya ang recovery key nang 45 segundo.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Hindi available ang folder na ito. Ikonekta itong muli sa iyong file manager o piliin ang “Palitan ang folder”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Hindi natapos ang pag-sync. Tingnan ang iyong koneksyon o folder at subukan ulit.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>May ilang item na kailangan pa ng na-upgrade na proteksyon ng keyring. Susubukan ulit ng Kestravond Password sa susunod mong pag-unlock.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Nagbago ang iyong vault. Mag-sync ulit para maisama ang pinakabago mong mga pagbabago.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>May parehong id ang dalawang naka-sync na login. Walang binago.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Ibang naka-sync na vault ito. Tingnan ang account o ang napiling folder.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Ilagay ang 44-character na recovery key mula sa iyong isa pang device, o gumawa ng key para sa bagong vault.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>May mga hindi mabasa o dobleng record ang vault na ito. Walang na-import.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Hindi nabuksan ng key na ito ang naka-sync na vault. Tingnan ang iyong recovery key. Hindi ginalaw ang naka-sync na kopya.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Lampas ang vault na ito sa 4 MB na limitasyon ng pag-sync.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Na-update ng ibang device ang vault. I-click ang “I-sync ngayon” para i-merge ang pinakabagong kopya.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Nawawala ang dating naka-sync na vault. I-restore ang file o kumonektang muli sa tamang destinasyon.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>May magkasalungat na kopya ng vault na ito sa iyong naka-sync na folder. Itabi ang kopyang gusto mo sa iyong file manager at alisin ang isa pa bago mag-sync ulit.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Hindi pa nada-download ng iyong sync client ang vault sa computer na ito. Hintaying ma-download ang file, pagkatapos ay subukan ulit ang “I-sync ngayon”.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>Hindi tinanggap ng account ang device token na ito. Kumuha ng bagong token sa iyong Kestravond account.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>Hindi makumpleto ng serbisyo ng pag-sync ang request. Subukan ulit kapag available na ang server.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>Masyadong natagalan ang pagsusuri kaya itinigil ito. Walang nalaman.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Hindi maabot ang Have I Been Pwned. Walang nalaman.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Abala ngayon ang Have I Been Pwned. Walang nalaman. Subukan ulit makalipas ang isang minuto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Nagbalik ng error ang Have I Been Pwned. Walang nalaman.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Hindi mabasa ang sagot, kaya walang resulta.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>i-unlock ang iyong password vault</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>ipakita ang isang naka-save na password</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>baguhin ang isang naka-save na login</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>i-delete ang isang naka-save na login</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>mag-import ng mga login sa iyong vault</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>pamahalaan ang pag-sync ng password</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>i-sync ang iyong mga naka-save na login</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Gamitin ang folder</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Naka-sync na folder</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Kestravond account</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Nakopya ang password. Aalisin ito sa clipboard pagkalipas ng 60 segundo.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nakopya ang username.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Nakopya ang email address.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Hindi makopya. Subukan ulit.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Hindi iyon gumana. Walang binago.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Hindi iyon gumana. Walang na-save.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Na-save ang login.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Na-update ang login.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Na-delete ang login.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Walang nakitang login sa file na iyon.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Na-import na login: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Na-import na login: %d. Itinabi ang kanilang mga one-time code para sa Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Hindi mapatakbo ang pagsusuri.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Maglagay ng relay address, gaya ng https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Hindi iyan web address. Subukan ang https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Gumamit ng HTTPS. Tinatanggap lang ang plain HTTP para sa localhost sa computer na ito.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Huwag isama ang anumang username o password. Sa browser pa rin nagsa-sign in.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Ang address lang ang gamitin, nang walang path, query o fragment.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Buksan ang Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>I-lock ang vault</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Buksan ang inbox ng pag-apruba</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Umalis sa Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Naka-unlock ang vault</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Naka-lock ang vault</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Maghanap ng login</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyahin</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Kopyahin ang password</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Mag-import ng mga login…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Nasaan ang mga password mo ngayon?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Naka-install</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Hindi naka-install</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Ibang app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Direktang i-import</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Gamit ang file</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Binabasa ng Kestravond® Password ang mga login na naka-save sa %@ sa computer na ito.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Maaaring hilingin ng iyong keyring na i-unlock mo muna ito.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Buksan ang %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Piliin ang %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>I-save ang file sa iyong Desktop.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Bumalik dito at piliin ang file na iyon.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>I-export ang iyong mga password bilang CSV file mula sa kabilang app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Buksan</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>I-delete ang file pagkatapos. Mababasa ng sinumang magbukas nito ang iyong mga password.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Kanselahin</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Mag-import mula sa %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Pumili ng file…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Walang nakitang naka-save na login sa %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>Hindi ibinigay ang pahintulot, kaya walang na-import.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Hindi mabasa ang mga login na naka-save sa %@. Mag-import na lang gamit ang file.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>I-sync ang mga password</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Tapos na</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Mag-sync gamit ang</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Puwedeng mag-sync ang mga login ng website na may username o email address. Mananatili sa computer na ito ang ibang login.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Pamahalaan ang mga device sa Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Device token mula sa Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Piliin ang parehong naka-sync na folder sa bawat device, isang folder na pinananatiling magkatugma ng iyong sync client. Kapag lokal na folder, mananatili sa computer na ito ang naka-encrypt na file.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Pumili ng folder…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Recovery key</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Gamitin ang key mula sa iyong isa pang device, o gumawa ng key para sa iyong unang pag-sync. Magtabi ng kopya. Magsisimula ng bagong merge ang pagkonekta at puwede nitong maibalik ang mga login na na-delete sa ibang device.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Gumawa ng recovery key</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Itago ang key</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Ipakita ang key</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Kopyahin ang key</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Kanselahin ang mga pagbabago</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Palitan ang device token…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Palitan ang folder…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Idiskonekta…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>I-sync ngayon</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Nagsi-sync…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Magsimula ng bagong merge?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Bagong merge</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>May iba o hindi pa na-verify na vault ang koneksyong ito. Puwedeng maibalik mula sa isang device ang mga login na na-delete sa kabila.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Idiskonekta ang computer na ito?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Idiskonekta</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Aalisin nito ang naka-save na koneksyon at recovery key sa computer na ito. Magtabi ng kopya ng key para makakonektang muli.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Nakopya</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Itago ang password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Ipakita ang password</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Tinatayang lakas</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Napakahina</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Mahina</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Katamtaman</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Malakas</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Napakalakas</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Walang rating</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Suriin ang mga kilalang data breach</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Suriin sa Have I Been Pwned ang password na ito. Ang unang limang character lang ng hash nito ang lalabas sa iyong computer.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Sinusuri sa Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Lumabas nang isang beses ang password na ito sa mga kilalang data breach. Pumili ng bagong password at palitan ito saanman mo ito ginagamit.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Lumabas nang %lld beses ang password na ito sa mga kilalang data breach. Pumili ng bagong password at palitan ito saanman mo ito ginagamit.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Walang tugma sa mga kilalang data breach. Posible pa rin ang ibang uri ng pagkakalantad.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>Malapit nang mag-lock ang vault. Ituloy ang pag-edit para manatili itong bukas.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Ituloy ang pag-edit</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Magdagdag ng login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>I-edit ang login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Email address</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Gumawa ng password</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Higit pang opsyon</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Pangalan</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icon</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Mga tala</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Pumili ng larawan…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Alisin ang larawan</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Hindi magamit ang larawang iyon.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>Nagla-lock ang vault pagkalipas ng 5 minutong walang aktibidad. Mawawala ang mga hindi na-save na pagbabago.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>I-save</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>I-lock</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Mga setting</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Hitsura</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Maliwanag</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Madilim</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Mga sound effect</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>Relay URL</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Gamitin ang lokal na relay</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Maghanap</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>I-clear ang paghahanap</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>I-sync</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Walang tugma</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Walang detalye ng account</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Pumili ng login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Pumili ng login sa kaliwa para makita o makopya ito.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Walang laman ang iyong vault</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Wala pang babantayan. Magdagdag ng login at bigyan ng trabaho ang pintong ito.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Nakatago ang password</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>One-time code</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Itinabi para sa Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Kunin ang Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Kopyahin ang username</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Kopyahin ang email address</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>I-edit…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>I-delete…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>suriin ang isang naka-save na password</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Bumalik</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>I-delete ang login na ito?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Aalisin ito sa vault ng computer na ito at hindi na maibabalik.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>I-delete</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>I-unlock…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Mag-verify gamit ang iyong fingerprint o login password para buksan ito.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Mag-verify gamit ang iyong login password para buksan ito.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Magpatuloy</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Nawawala sa installation na ito ang helper na nagbe-verify sa iyo, kaya mananatiling naka-lock ang vault. I-install muli ang Kestravond Password para maayos ito.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Hindi mabasa ang iyong mga setting, kaya ginagamit ang mga default at naka-off ang mga icon ng website hanggang muling magsimula ang Kestravond Password. Pinalitan ang pangalan ng sirang file at ginawang %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Hindi mabasa ang iyong mga setting, kaya ginagamit ang mga default at naka-off ang mga icon ng website hanggang muling magsimula ang Kestravond Password. Iniwan ang file ng mga setting nang hindi binabago.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Hindi mabasa ang setting ng mga icon ng website, kaya naka-off ang mga icon ng website hanggang muling magsimula ang Kestravond Password.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>Naka-lock ang keyring. I-unlock ito at subukang muli. Walang binago.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Nawawala sa keyring ang item ng vault. Walang binago.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Binago ng ibang program ang vault sa keyring habang ginagawa ito. Walang binago.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Walang available na serbisyo ng keyring. Magsimula ng isa at subukang muli. Walang binago.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>Hindi sumagot sa oras ang keyring. Subukang muli mamaya. Walang binago.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>Hindi nakapag-save ang keyring dahil puno na ang disk. Walang binago.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>Hindi natapos ng keyring ang request. Subukang muli mamaya. Walang binago.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>Tinanggihan ng keyring ang request. Walang binago.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Gustong %@ ng Kestravond Password.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>kopyahin ang isang naka-save na password</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>i-edit ang isang naka-save na login</translation>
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
            <translation>Mga setting</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Magdagdag ng login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Mag-import ng mga login…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>I-edit</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>I-undo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>I-redo</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>I-cut</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>I-paste</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Piliin lahat</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Isara</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Hindi mabuksan ang inbox ng pag-apruba</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Walang browser na tumanggap sa %@. Tingnan ang relay URL at ang iyong default na browser.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Hindi mabasa ang file na iyon.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Masyadong malaki o masyadong malalim ang pagkaka-nest ng file na iyon para mabasa, kaya walang na-import.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Wika</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Isara</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Maghanap ng wika</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Gamitin ang wika ng device</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Walang tugmang wika</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Ang iyong password vault</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>I-save dito ang iyong mga login sa website. Buksan ang iyong vault gamit ang iyong device kapag kailangan mo ang mga ito.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Ikaw ang nag-aapruba sa bawat sign-in</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Kapag humiling ang isang assistant na mag-sign in, suriin ang website, account at gawain bago ka magpasya.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>I-save ang iyong unang login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Buksan ang iyong vault at piliin ang “Magdagdag ng login”. Puwede kang maglagay ng password o gumawa nito habang nagse-save.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Maligayang pagbabalik</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Hakbang %1$@ sa %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Magpatuloy</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Buksan ang vault</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Buksan ang pinto ng vault</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Bumalik</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Laktawan ang intro</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>I-mute ang audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>I-on ang audio</translation>
        </message>
    </context>
</TS>
