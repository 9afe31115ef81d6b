<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressRecords</name>
    <message>
        <source>Addresses/Phone Records</source>
        <translation>Direcciones/Registros telefónicos</translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation>Modificar Eliminar Ordenar  Buscar  Deshacer    Sobre         Ayuda     Salir</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Crear registro nuevo</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Ver registros de direcciones</translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation>Cambiar datos del usuario</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ciudad/Provincia/CP:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>País/Otros:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Pulse para introducir el número</translation>
    </message>
    <message>
        <source>Telephone number; click to enter it</source>
        <translation>Número de teléfono; pulse para introducirlo</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Pulse aquí para introducir el número</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Pulse para introducir la tarifa</translation>
    </message>
    <message>
        <source>Call rate; click to enter it</source>
        <translation>Tarifa; pulse para introducirla</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation>Periodo de tarifa</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Record shown, of how many, and whose</source>
        <translation>Registro mostrado, de cuántos y de quién</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation>&amp;Imprimir los registros de este usuario</translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation>Imprimir un sobre</translation>
    </message>
    <message>
        <source>&amp;Import Contacts...</source>
        <translation>&amp;Importar contactos...</translation>
    </message>
    <message>
        <source>&amp;Export Contacts...</source>
        <translation>&amp;Exportar contactos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Set Alarm</source>
        <translation>Fijar alarma</translation>
    </message>
    <message>
        <source>       OK   No Alarm   Help       Exit</source>
        <translation>       OK   Sin alarma   Ayuda     Salir</translation>
    </message>
    <message>
        <source>The present date and time</source>
        <translation>La fecha y hora actuales</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Ahora: </translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation>Fecha de la alarma</translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation>Hoy/próxima vez</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation>Otro (indíquelo abajo)</translation>
    </message>
</context>
<context>
    <name>DialerWindow</name>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador telefónico</translation>
    </message>
    <message>
        <source>Dial the number to dial</source>
        <translation>Marcar el número que se va a marcar</translation>
    </message>
    <message>
        <source>Hang up the modem, cancel a dial</source>
        <translation>Colgar el módem, cancelar una llamada</translation>
    </message>
    <message>
        <source>Start the call timer</source>
        <translation>Iniciar el cronómetro de la llamada</translation>
    </message>
    <message>
        <source>Stop the call timer</source>
        <translation>Parar el cronómetro de la llamada</translation>
    </message>
    <message>
        <source>Sort the phone records</source>
        <translation>Ordenar los registros telefónicos</translation>
    </message>
    <message>
        <source>Show Scribbet, the memos</source>
        <translation>Mostrar Scribbet, las notas</translation>
    </message>
    <message>
        <source>Show the address records</source>
        <translation>Mostrar los registros de direcciones</translation>
    </message>
    <message>
        <source>Show the phone log</source>
        <translation>Mostrar el registro de llamadas</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Ayuda básica</translation>
    </message>
    <message>
        <source>Exit the dialer</source>
        <translation>Salir del marcador</translation>
    </message>
    <message>
        <source>  Dial  HangUp  Start    Stop      Sort       Scribbet      Addresses     PhoneLog    Help       Exit</source>
        <translation>  Marcar  Colgar  Iniciar  Parar   Ordenar    Scribbet    Direcciones   Registro    Ayuda      Salir</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation>Direcciones/Teléfonos</translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation>Registros telefónicos</translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation> Prefijo (código de área) Número</translation>
    </message>
    <message>
        <source>           Name</source>
        <translation>           Nombre</translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation>Número que marcar:</translation>
    </message>
    <message>
        <source>Number to Dial</source>
        <translation>Número que marcar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation>Duración de la llamada:</translation>
    </message>
    <message>
        <source>Call duration</source>
        <translation>Duración de la llamada</translation>
    </message>
    <message>
        <source>  0:00:00</source>
        <translation>  0:00:00</translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation>Coste de la llamada:</translation>
    </message>
    <message>
        <source>Call expense</source>
        <translation>Coste de la llamada</translation>
    </message>
    <message>
        <source>  0.00</source>
        <translation>  0.00</translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation>Periodo de tarifa</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source> $</source>
        <translation> $</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Pulse para introducir la tarifa</translation>
    </message>
    <message>
        <source>Call rate in dollars per minute or hour; click to enter it</source>
        <translation>Tarifa en dólares por minuto u hora; pulse para introducirla</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation>Marcación por tonos/pulsos</translation>
    </message>
    <message>
        <source>&amp;How to Dial</source>
        <translation>&amp;Cómo marcar</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
        <translation>&amp;Imprimir los registros telefónicos de este usuario</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy from Grid</source>
        <translation>&amp;Copiar de la tabla</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Pegar número</translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation>&amp;Ordenar nombres</translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation>&amp;Añadir/cambiar direcciones y teléfonos</translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation>Cambiar el &amp;puerto serie</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Phone Program</source>
        <translation>Programa de telefonía</translation>
    </message>
    <message>
        <source>Dialing &amp;Rules...</source>
        <translation>&amp;Reglas de marcación...</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation>Cancelar llamada/Colgar</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar cronómetro</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Parar cronómetro</translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
        <translation>Ver el &amp;registro de llamadas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>DialingRulesDialog</name>
    <message>
        <source>Dialing Rules</source>
        <translation>Reglas de marcación</translation>
    </message>
    <message>
        <source>These rules change only what is dialed, never the numbers in your records or the phone log. Leave a box empty to use no rule.</source>
        <translation>Estas reglas cambian solo lo que se marca, nunca los números de sus registros ni del registro de llamadas. Deje una casilla vacía para no usar ninguna regla.</translation>
    </message>
    <message>
        <source>&amp;Outside line prefix:</source>
        <translation>Prefijo de línea &amp;exterior:</translation>
    </message>
    <message>
        <source>for example 9,</source>
        <translation>por ejemplo 9,</translation>
    </message>
    <message>
        <source>Dialed before every number to reach an outside line. A comma makes the modem pause.</source>
        <translation>Se marca antes de cada número para obtener línea exterior. Una coma hace que el módem haga una pausa.</translation>
    </message>
    <message>
        <source>Your own &amp;area code:</source>
        <translation>Su propio código de &amp;área:</translation>
    </message>
    <message>
        <source>for example 555</source>
        <translation>por ejemplo 555</translation>
    </message>
    <message>
        <source>A number written with this area code in parentheses, such as (555) 123-4567, is dialed without it.</source>
        <translation>Un número escrito con este código de área entre paréntesis, como (555) 123-4567, se marca sin él.</translation>
    </message>
    <message>
        <source>&amp;International access prefix:</source>
        <translation>Prefijo &amp;internacional:</translation>
    </message>
    <message>
        <source>for example 011 or 00</source>
        <translation>por ejemplo 011 o 00</translation>
    </message>
    <message>
        <source>The digits that begin an international number where you live. A phone program receives such a number with &quot;+&quot; in their place.</source>
        <translation>Los dígitos con los que empieza un número internacional donde usted vive. Un programa de telefonía recibe ese número con «+» en su lugar.</translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>Print Envelope</source>
        <translation>Imprimir sobre</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Tipo de sobre</translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation>Comercial/grande  (9-12)</translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation>Personal/pequeño (menos de 9)</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Return name</source>
        <translation>Nombre del remitente</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Dirección del remitente</translation>
    </message>
    <message>
        <source>Return city/state/zip</source>
        <translation>Ciudad/provincia/CP del remitente</translation>
    </message>
    <message>
        <source>Return country/other</source>
        <translation>País/otros del remitente</translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation>Dirección del destinatario</translation>
    </message>
    <message>
        <source>Mailing name</source>
        <translation>Nombre del destinatario</translation>
    </message>
    <message>
        <source>Mailing address</source>
        <translation>Dirección del destinatario</translation>
    </message>
    <message>
        <source>Mailing city/state/zip</source>
        <translation>Ciudad/provincia/CP del destinatario</translation>
    </message>
    <message>
        <source>Mailing country/other</source>
        <translation>País/otros del destinatario</translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation>Cantidad</translation>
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
        <translation>Número de sobres que imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>        Pulse el botón correspondiente para abrir        la aplicación deseada</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador telefónico</translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation>&amp;Marcador telefónico</translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation>Direcciones / Registros telefónicos</translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation>    &amp;Direcciones / Registros telefónicos</translation>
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
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation>&amp;Registro de llamadas</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation>&amp;Copia de seguridad de todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation>&amp;Restaurar archivos guardados</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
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
        <translation>    Modificar Eliminar  Imprimir   Buscar    Alarma    Ayuda     Salir</translation>
    </message>
    <message>
        <source>Update the memo on show</source>
        <translation>Modificar la nota mostrada</translation>
    </message>
    <message>
        <source>Delete the memo on show</source>
        <translation>Eliminar la nota mostrada</translation>
    </message>
    <message>
        <source>Print the memo</source>
        <translation>Imprimir la nota</translation>
    </message>
    <message>
        <source>Find a text in the memos</source>
        <translation>Buscar un texto en las notas</translation>
    </message>
    <message>
        <source>Set the memo&apos;s alarm</source>
        <translation>Fijar la alarma de la nota</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Ayuda básica</translation>
    </message>
    <message>
        <source>Exit Scribbet</source>
        <translation>Salir de Scribbet</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Crear nota nueva</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Ver notas</translation>
    </message>
    <message>
        <source>Memo to:</source>
        <translation>Nota para:</translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation>De/Asunto:</translation>
    </message>
    <message>
        <source>When the memo was begun</source>
        <translation>Cuándo se empezó la nota</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Hora y fecha de la nota</translation>
    </message>
    <message>
        <source>Memo text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Alarm of the memo</source>
        <translation>Alarma de la nota</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Alarma no fijada</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation>&amp;Editar  </translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation>&amp;Imprimir esta nota (solo texto)</translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation>Imprimir esta nota (&amp;gráfico)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation>Cor&amp;tar de la nota</translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation>&amp;Copiar nota</translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation>&amp;Pegar en la nota</translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation>&amp;Crear/terminar nota nueva</translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation>&amp;Eliminar nota</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
        <translation>&amp;Ver notas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>PhoneLogWindow</name>
    <message>
        <source>Phone Log</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>Delete    Print</source>
        <translation>Eliminar  Imprimir</translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation>Registro de:</translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation>  Ayuda     Salir</translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation>Llamadas registradas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
        <translation>&amp;Imprimir el registro de llamadas de este usuario</translation>
    </message>
    <message>
        <source>&amp;Export Calls...</source>
        <translation>&amp;Exportar llamadas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>UsersBook</name>
    <message>
        <source>Users Information Book</source>
        <translation>Libro de usuarios</translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation>Modificar Eliminar Ordenar  Buscar Deshacer Contraseña      Ayuda   Salir</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Crear usuario nuevo</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Ver registros de usuarios</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ciudad/Provincia/CP:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>País/Otros:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Pulse para introducir el número</translation>
    </message>
    <message>
        <source>The user&apos;s phone number; click to enter it</source>
        <translation>El teléfono del usuario; pulse para introducirlo</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Pulse aquí para introducir el número</translation>
    </message>
    <message>
        <source>Which user is shown, or what the book is doing</source>
        <translation>Qué usuario se muestra o qué está haciendo el libro</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation>Imprimir los registros de usuarios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation>&amp;Deshacer los cambios del registro</translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation>Establecer &amp;contraseña</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
</TS>
